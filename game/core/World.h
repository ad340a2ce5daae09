#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace bopli {

// The five worlds of the campaign. A level names its world in the map property "world"; the
// world sets the level's look and its music.
enum class World { Meadow, Canyon, Snow, Caves, Castle };

inline constexpr std::array kWorlds{World::Meadow, World::Canyon, World::Snow, World::Caves,
                                    World::Castle};

// The name a map gives it: "meadow", "canyon", "snow", "caves", "castle".
std::string_view WorldName(World world);
// The name shown to the player: "Meadow", ...
std::string_view WorldTitle(World world);
// The world of a map's name; none for a name that is no world's.
std::optional<World> ParseWorld(std::string_view name);
// The music loop of the world's levels.
const char* WorldMusic(World world);

}  // namespace bopli
