#pragma once

#include <string>

namespace bopli {

// What the buttons of the store items and of the try-skin panels do; each plays "click" first.
namespace SkinActions {

// Buys the skin when the player has the coins; with too few nothing happens.
void Buy(int price, int skin);
// Wears the skin and saves the progress.
void Select(int skin);
// Wears the skin after one rewarded video.
void Try(int skin);
// Owns the skin after one rewarded video; the request is logged whatever its outcome.
void GetFree(int skin);
// 500 coins after one rewarded video.
void WatchAdsForCoins();

// A coin amount as the device's language writes it.
std::string Coins(int coin);
// "UNLOCK AT LEVEL " followed by the level.
std::string UnlockText(int level);

}  // namespace SkinActions

}  // namespace bopli
