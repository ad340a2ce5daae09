#pragma once

namespace bopli {

// The sorting layers of the game's world drawing, back to front.
struct SortingLayers {
    static constexpr int Background = -1000;
    static constexpr int Terrain = 0;
    static constexpr int Objects = 100;
    static constexpr int Player = 200;
    static constexpr int Effects = 300;
};

}  // namespace bopli
