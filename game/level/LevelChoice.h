#pragma once

#include <string>
#include <vector>

namespace bopli {

// The level a map level plays: its position in the order (MainModel::mapSortOrder, or the
// default order while that is empty; see MainModel::OrderPosition), its name there (else in
// the default order, else the position itself) and the level to load: a MainModel::testLevels
// substitute when the game has that level, else the name itself.
struct LevelChoice {
    int position = 0;
    std::string name;
    std::string loaded;
    const std::string* content = nullptr;  // the level's map; none when the game has neither
};

LevelChoice ChooseLevel(int mapLevel, const std::vector<std::string>& defaultOrder);

// "levelsSortDefault" of the level scene's data (problems are logged); empty without it.
std::vector<std::string> DefaultLevelOrder();

}  // namespace bopli
