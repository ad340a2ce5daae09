#pragma once

namespace bopli {

struct AdImpression;

// One function per analytics milestone of the game.
class TrackingManager {
public:
    static void StartLevel(int level);
    static void CompleteLevel(int level);
    static void FailLevel(int level);
    static void ReviveLevel(int level);
    static void Replay(int level);
    static void SkipLevel(int level);
    static void TrySkin(int skin);
    static void UnlockSkin(int skin);
    // A rescue skin asked for with a rewarded video, logged at the request.
    static void WatchAdsUnlockSkin(int skin);
    // In-level pickups paid with a rewarded video.
    static void WatchAdsGameLive();
    static void WatchAdsGameCoin();
    static void WatchAdsGameMagnet();
    static void TrySkinAdsInGame(int skin);
    // Advert buttons of the home screen.
    static void WatchAdsMenuLive();
    static void WatchAdsMenuCoin();
    static void WatchAdsX2Reward();
    static void KeyTreasure();
    static void TreasureOpen();
    static void SpecialShopOpen();
    static void SpecialShopBuyLive();
    static void SpecialShopBuySkin();
    static void SpecialShopBuyCoin();
    // "ad_impression" with the impression's text parameters; nothing without a record.
    static void AdsImpression(const AdImpression* impression);
};

}  // namespace bopli
