#pragma once

namespace bopli {

// How the last level ended; filled by the level hub, shown by the home screen.
struct LevelResult {
    bool isComplete = false;
    int mapLevel = 0;
    int realMapLevel = 0;
    int oldCoin = 0;
    int coin = 0;
    int heart = 0;
    bool trappedBall = false;  // the level held a trapped ball (one announced its target)
};

}  // namespace bopli
