#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bopli {

// "levelsSortDefault" of the level scene's data: the default level order, as level names.
struct LevelOrder {
    std::vector<std::string> names;
    std::vector<std::string> problems;  // one line each; entries at fault are left out

    // Data that is not a JSON object with an array under "levelsSortDefault" gives no names
    // and one problem; entries that are not non-empty texts are left out, each a problem.
    static LevelOrder Parse(std::string_view sceneData);
};

}  // namespace bopli
