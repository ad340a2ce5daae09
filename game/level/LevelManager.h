#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/World.h"

namespace bopli {

// Picks the level of the player's map level, builds its content (the Tiled map of the level
// bundle's asset "level-" + name) as a child of this object, and reports it ready to the level
// hub; at the finish it saves the advanced map level.
//
// The order is MainModel::mapSortOrder (the remote order), or m_levelsSortDefault when that is
// empty; the map level's position in it follows MainModel::OrderPosition. MainModel::testLevels
// may substitute a level name; a substitute without content falls back to the name itself. A
// level that has no content or does not build quits to the home scene. The level's world
// (MainModel::levelWorld) sets the music and the look of the scene's backdrops.
class LevelManager : public Component {
public:
    // The map level played; taken from the saved progress when m_loadFromCache.
    int m_levelStart = 0;
    // The shipped game: play the saved map level and save the progress at the finish. Off,
    // m_levelStart is played as set and nothing is saved.
    bool m_loadFromCache = true;
    // Level names; boss levels are named with the prefix "boss".
    std::vector<std::string> m_levelsSortDefault;

    void Awake() override;

    void OnLoad();
    void StartLevel();
    void OnFinish(Vector2 finishPoint);

private:
    // Builds the content under a new child object; false (problems logged) when it fails.
    bool BuildLevel(const std::string& name, const std::string& content);
    // The level's world plays its music and draws every backdrop of the scene.
    void DressInWorld(World world);
};

}  // namespace bopli
