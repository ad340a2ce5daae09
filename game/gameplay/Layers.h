#pragma once

#include <optional>
#include <string_view>

namespace bopli {

// The named physics layers (0..31) of the game. Layer-mask properties of level objects name
// them, e.g. "Ground, Physic"; which layers collide is the physics collision matrix.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;  // colliders that rays never see
    static constexpr int Ground = 8;         // solid terrain and walls
    static constexpr int Physic = 9;         // loose bodies: boxes, rocks
    static constexpr int Border = 10;        // the invisible bounds of a level
    static constexpr int Player = 11;        // the ball
    static constexpr int Trigger = 12;       // trigger areas of level objects
    static constexpr int Monster = 13;
    static constexpr int Bullet = 14;
    static constexpr int Platform = 15;  // moving carriers: elevators, islands, clouds

    // The layer of a name as written above ("Ground"), or none.
    static std::optional<int> ByName(std::string_view name);
};

}  // namespace bopli
