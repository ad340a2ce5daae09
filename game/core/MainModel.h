#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/LevelResult.h"
#include "game/core/World.h"

namespace bopli {

class MapConfig;

// The process-wide progress model: store configuration, remote-tunable thresholds, saved
// progress and the state of the running level. All members are static.
class MainModel {
public:
    static constexpr int S_TIME_RIVIVE = 10;
    static constexpr int S_MAX_HEALTH = 100;
    static constexpr int kSkinCount = 110;  // skins are numbered 1 to kSkinCount

    // Configuration.
    static inline bool configLoaded = false;
    // Set once the saved progress was read from the store. Until then, and again once a failed
    // boot clears it, SaveAllInfo writes nothing: the fields hold defaults, not the player's
    // progress.
    static inline bool progressLoaded = false;
    static inline std::string storeConfig = "{}";

    // Remote-tunable.
    static inline bool forcePlayBegin = false;
    static inline int64_t timeDelayNothanks = 0;
    static inline std::vector<std::string> mapSortOrder;
    static inline std::vector<std::string> levelsSpecialShop;
    static inline int64_t levelShowPopupRateUs = -1;
    static inline int64_t levelShowLuckySpin = 5;
    static inline int64_t levelShowX2Reward = 5;
    static inline bool showAdBanner = false;
    static inline bool showNoInternet = true;
    static inline int64_t trackingAtLevel = 101;
    static inline int64_t showNoInternetAtLevel = 5;
    static inline std::map<std::string, std::string> testLevels;

    // Saved progress.
    static inline int currentSkin = 24;
    static inline std::vector<int> unlockSkins;
    static inline int totalCoin = 0;
    static inline int totalHeart = 0;
    static inline int nexMapBoss = -1;
    static inline int lastMapBoss = 0;
    static inline std::string nextBossName;
    static inline int spinQuatity = 0;
    static inline int keyQuantity = 0;
    static inline int mapLevel = 0;

    // The running level.
    static inline int health = S_MAX_HEALTH;
    static inline int remainPoint = 0;
    static inline int levelCoin = 0;
    static inline int levelTreasureKeys = 0;
    static inline std::vector<std::string> keys;
    static inline std::optional<Vector2> savePoint;
    // The world of the level built last; its music plays.
    static inline World levelWorld = World::Meadow;
    // None until a level ends (and after a level is quit): the home then shows no result.
    static inline std::optional<LevelResult> levelResult;

    static void LoadConfig(const std::string& store);
    static void LoadUserInfo();
    static void SaveAllInfo();
    static void InitGameInfo();
    static float GetRemainHealth();
    static void ResetSavePoint();
    static int GetMapLevel();
    // The level's configuration is accepted for the callers' sake and not used.
    static void SaveMapLevel(int level, const MapConfig* config = nullptr);
    static void UpdateTotalCoin(int coin);
    static void UpdateHeart(int heart);
    static void UpdateKeyTreasure(int count);
    static void BuySkin(int skin);
    // Whether the player owns the skin.
    static bool HasSkin(int skin);
    // The skins owned; a skin granted again (lucky spin, treasure) is listed again but counts once.
    static int CountOwnedSkins();
    static bool HasKey(const std::string& key);
    static void AddKey(const std::string& key);
    static void RemoveKey(const std::string& key);
    static bool CheckForcePlayTutorial();
    static void FindNextBossLevel(const std::vector<std::string>& sortDefault);
    static bool IsShowNoInternetMain();
    static bool IsShowNoInternetGame();
    // The rescue skin reached by the level just completed (the first rescue entry whose level
    // is GetMapLevel() - 1) when that level held a trapped ball, or -1.
    static int GetUnlockRescueSkin();

    // Position in an order of `count` entries from which map level `mapLevel` is played:
    // two full passes, then passes over positions 1..count-1.
    static int OrderPosition(int mapLevel, int count);
    // Every field back to its value at process start (tests).
    static void ResetToDefaults();
};

}  // namespace bopli
