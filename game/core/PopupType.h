#pragma once

#include <cstdint>

namespace bopli {

// The popups of the home screen. 3 and 4 belong to no popup.
enum class PopupType : int32_t {
    Store = 0,
    DailyReward = 1,
    LuckySpin = 2,
    RateUs = 5,
    UnlockSkin = 6,
    Treasure = 7,
    Shop = 8,
    LeaderBoard = 9,
};

}  // namespace bopli
