/*
 * Looks up a world's map name, title and music in one constant table, and finds the world for a
 * map name by searching the same names.
 */
#include "game/core/World.h"

#include "game/core/GameConstant.h"

namespace bopli {

namespace {

struct WorldNames {
    std::string_view name;
    std::string_view title;
    const char* music;
};

// Rows are indexed by the enum's value, so their order must match World: Snow is 2 and reads the
// third row. The table is static, so the references and views handed out stay valid.
const WorldNames& NamesOf(World world) {
    using C = GameConstant;
    static constexpr WorldNames kNames[] = {
        {"meadow", "Meadow", C::AUDIO_MUSIC_MEADOW}, {"canyon", "Canyon", C::AUDIO_MUSIC_CANYON},
        {"snow", "Snow", C::AUDIO_MUSIC_SNOW},       {"caves", "Caves", C::AUDIO_MUSIC_CAVES},
        {"castle", "Castle", C::AUDIO_MUSIC_CASTLE},
    };
    return kNames[static_cast<int>(world)];
}

}  // namespace

std::string_view WorldName(World world) {
    return NamesOf(world).name;
}

std::string_view WorldTitle(World world) {
    return NamesOf(world).title;
}

// The match is exact and case-sensitive: "snow" is found, "Snow" is not. Only worlds listed in
// kWorlds can be found.
std::optional<World> ParseWorld(std::string_view name) {
    for (World world : kWorlds) {
        if (WorldName(world) == name)
            return world;
    }
    return std::nullopt;
}

const char* WorldMusic(World world) {
    return NamesOf(world).music;
}

}  // namespace bopli
