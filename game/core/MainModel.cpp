/*
 * Holds the progress in static fields, moves it between memory and the preferences store, and
 * works out which level and boss come next. LoadConfig must run first: it reads the saved fields
 * and thereby allows SaveAllInfo to write. The update functions then change a field and save the
 * whole set at once. The map level goes its own way, stored by SaveMapLevel and read back by
 * GetMapLevel, and the boss search and the rescue skin check build on it.
 */
#include "game/core/MainModel.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameConstant.h"
#include "game/core/StoreConfig.h"
#include "game/core/StoredProgress.h"

namespace bopli {

namespace {

using GC = GameConstant;

// Matches by prefix and case: "boss" and "boss_3" count, "Boss3" does not.
bool IsBossEntry(const std::string& name) {
    return name.size() >= 4 && name.compare(0, 4, "boss") == 0;
}

// Keeps order and repeats, so 24, 7, 24 becomes "24,7,24". An empty list gives an empty text,
// which SaveAllInfo tests for.
std::string JoinSkinList(const std::vector<int>& skins) {
    std::string text;
    for (int skin : skins) {
        if (!text.empty())
            text += ',';
        text += std::to_string(skin);
    }
    return text;
}

}  // namespace

void MainModel::LoadConfig(const std::string& store) {
    storeConfig = store;
    configLoaded = true;
    LoadUserInfo();
}

void MainModel::LoadUserInfo() {
    using StoredProgress::ReadInt;
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr StoredProgress::IntRange kAmount{0, kMost};
    // Asks for the default skin when a stored number lies outside 1 to kSkinCount.
    constexpr StoredProgress::IntRange kSkin{1, kSkinCount, StoredProgress::OutOfRange::Default};
    const KeyValueStore& prefs = Preferences::Store();
    currentSkin = ReadInt(prefs, GC::PLAYER_PREF_CURRENT_SKIN, 24, kSkin);
    unlockSkins = StoredProgress::ReadSkinList(prefs, GC::PLAYER_PREF_UNLOCK_SKINS, "24", kSkin);
    totalHeart = ReadInt(prefs, GC::PLAYER_PREF_USER_HEART, 0, kAmount);
    totalCoin = ReadInt(prefs, GC::PLAYER_PREF_USER_COIN, 0, kAmount);
    spinQuatity = ReadInt(prefs, GC::PLAYER_PREF_SPIN_QUANTITY, 0, kAmount);
    keyQuantity = ReadInt(prefs, GC::PLAYER_PREF_KEY_QUANTITY, 0, kAmount);
    lastMapBoss = ReadInt(prefs, GC::PLAYER_PREF_PREV_MAP_BOSS, 0, kAmount);
    // The range starts at -1 because that value means no next boss has been found yet.
    nexMapBoss = ReadInt(prefs, GC::PLAYER_PREF_NEXT_MAP_BOSS, -1, {-1, kMost});
    nextBossName = StoredProgress::ReadString(prefs, GC::PLAYER_PREF_NEXT_BOSS_NAME, "");
    // Set only after every field above has been read, since it is what lets SaveAllInfo overwrite
    // the store.
    progressLoaded = true;
}

void MainModel::SaveAllInfo() {
    if (!progressLoaded) {
        Log::Warning("the saved progress was never loaded; not overwriting it");
        return;
    }
    KeyValueStore& prefs = Preferences::Store();
    prefs.SetInt(GC::PLAYER_PREF_CURRENT_SKIN, currentSkin);
    // An empty list is not written, so the store keeps the skins it had.
    if (std::string skins = JoinSkinList(unlockSkins); !skins.empty())
        prefs.SetString(GC::PLAYER_PREF_UNLOCK_SKINS, skins);
    prefs.SetInt(GC::PLAYER_PREF_USER_HEART, totalHeart);
    prefs.SetInt(GC::PLAYER_PREF_USER_COIN, totalCoin);
    prefs.SetInt(GC::PLAYER_PREF_SPIN_QUANTITY, spinQuatity);
    prefs.SetInt(GC::PLAYER_PREF_KEY_QUANTITY, keyQuantity);
    prefs.SetInt(GC::PLAYER_PREF_NEXT_MAP_BOSS, nexMapBoss);
    prefs.SetInt(GC::PLAYER_PREF_PREV_MAP_BOSS, lastMapBoss);
    prefs.SetString(GC::PLAYER_PREF_NEXT_BOSS_NAME, nextBossName);
    prefs.Save();
}

// Starts a level with a result that exists but is not complete, unlike the empty optional that
// stands for no level played. The treasure keys begin at the player's stock.
void MainModel::InitGameInfo() {
    levelCoin = 0;
    keys.clear();
    health = S_MAX_HEALTH;
    savePoint.reset();
    levelTreasureKeys = keyQuantity;
    levelResult = LevelResult{};
}

float MainModel::GetRemainHealth() {
    // The cast comes before the division; in whole numbers 45 of 100 would give 0 instead of 0.45.
    return static_cast<float>(health) / S_MAX_HEALTH;
}

void MainModel::ResetSavePoint() {
    health = S_MAX_HEALTH;
}

// The store holds the last level done, and the level to play is one above it: nothing stored reads
// as -1 and gives 0, a stored 4 gives 5. Each call reads the store again and refreshes mapLevel.
int MainModel::GetMapLevel() {
    // One below the most, so that the map level itself stays an int.
    mapLevel = StoredProgress::ReadInt(Preferences::Store(), GC::PLAYER_PREF_MAP_LEVEL, -1,
                                       {-1, std::numeric_limits<int>::max() - 1}) +
               1;
    return mapLevel;
}

// Takes the level just done, not the next one. The closing GetMapLevel call brings mapLevel in
// line: saving 5 makes it 6.
void MainModel::SaveMapLevel(int level, const MapConfig*) {
    KeyValueStore& prefs = Preferences::Store();
    prefs.SetInt(GC::PLAYER_PREF_MAP_LEVEL, level);
    prefs.Save();
    GetMapLevel();
}

void MainModel::UpdateTotalCoin(int coin) {
    totalCoin += coin;
    SaveAllInfo();
}

void MainModel::UpdateHeart(int heart) {
    totalHeart += heart;
    SaveAllInfo();
}

void MainModel::UpdateKeyTreasure(int count) {
    keyQuantity += count;
    SaveAllInfo();
}

void MainModel::BuySkin(int skin) {
    unlockSkins.push_back(skin);
    SaveAllInfo();
}

bool MainModel::HasSkin(int skin) {
    return std::find(unlockSkins.begin(), unlockSkins.end(), skin) != unlockSkins.end();
}

// The set drops repeats, so 24, 7, 24 counts as 2.
int MainModel::CountOwnedSkins() {
    return static_cast<int>(std::set<int>(unlockSkins.begin(), unlockSkins.end()).size());
}

bool MainModel::HasKey(const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void MainModel::AddKey(const std::string& key) {
    keys.push_back(key);
}

// Erases the first match only; a key added twice is still held after one removal.
void MainModel::RemoveKey(const std::string& key) {
    if (auto it = std::find(keys.begin(), keys.end(), key); it != keys.end())
        keys.erase(it);
}

bool MainModel::CheckForcePlayTutorial() {
    return forcePlayBegin && GetMapLevel() == 0;
}

// With 4 entries, levels 0 to 3 and 4 to 7 play positions 0 to 3; level 8 starts at 4, loses 3 and
// plays position 1, and level 11 goes from 7 over 4 to 1. With a single entry the step is 0 and p
// never shrinks, so the cap of 1000 ends the loop and the result can lie outside the order.
// Callers must check the range.
int MainModel::OrderPosition(int level, int count) {
    if (level < count || count <= 0)
        return level;
    int p = level - count;
    for (int i = 0; p >= count && i < 1000; ++i)
        p -= count - 1;
    return p;
}

void MainModel::FindNextBossLevel(const std::vector<std::string>& sortDefault) {
    if (sortDefault.empty() && mapSortOrder.empty())
        return;
    const int m = GetMapLevel();
    // A remote order replaces the default one entirely; the two are never merged.
    const std::vector<std::string>& order = mapSortOrder.empty() ? sortDefault : mapSortOrder;
    const int n = static_cast<int>(order.size());
    // The markers are the map levels at which a boss entry is actually played.
    auto entryAt = [&](int level) -> const std::string* {
        const int p = OrderPosition(level, n);
        return p >= 0 && p < n && IsBossEntry(order[p]) ? &order[p] : nullptr;
    };

    // Every position still played comes up again within two passes.
    int next = -1;
    // Starts at the current level, so a boss about to be played is the next one. For the order a,
    // boss1, b and map level 5, level 6 falls on position 1 and becomes next, while the backward
    // search below finds level 4.
    for (int level = m; level <= m + 2 * n && next < 0; ++level) {
        if (entryAt(level))
            next = level;
    }
    // Without a boss in the order the earlier markers stay untouched and nothing is saved.
    if (next < 0)
        return;

    int last = -1;
    const int lowest = std::max(0, m - 2 * n);
    for (int level = m - 1; level >= lowest && last < 0; --level) {
        if (entryAt(level))
            last = level;
    }
    // Below that window only position 0, played at map levels 0 and n, can add a boss.
    if (last < 0 && lowest > n && entryAt(n))
        last = n;

    nextBossName = *entryAt(next);
    nexMapBoss = next;
    lastMapBoss = last >= 0 ? last : 0;
    SaveAllInfo();
}

// Strictly above the threshold: with 5, the home shows it from map level 6 and the game, which
// compares one level less, from 7. Both use the cached mapLevel, so it must have been refreshed by
// GetMapLevel.
bool MainModel::IsShowNoInternetMain() {
    return showNoInternet && showNoInternetAtLevel < mapLevel;
}

bool MainModel::IsShowNoInternetGame() {
    return showNoInternet && showNoInternetAtLevel < mapLevel - 1;
}

int MainModel::GetUnlockRescueSkin() {
    if (!levelResult || !levelResult->isComplete || !levelResult->trappedBall)
        return -1;  // only a rescue earns a rescue skin
    const StoreConfig config = StoreConfig::Parse(storeConfig);
    // Holds only once SaveMapLevel has stored the finished level: after saving 7, GetMapLevel
    // gives 8 and this is 7 again.
    const int completed = GetMapLevel() - 1;
    for (const RescueSkinConfig& entry : config.rescue_skins) {
        if (entry.level == completed)
            return entry.skin;
    }
    return -1;
}

// Resets memory only and leaves the store alone. Clearing progressLoaded keeps these defaults from
// being saved over the player's progress.
void MainModel::ResetToDefaults() {
    configLoaded = false;
    progressLoaded = false;
    storeConfig = "{}";
    forcePlayBegin = false;
    timeDelayNothanks = 0;
    mapSortOrder.clear();
    levelsSpecialShop.clear();
    levelShowPopupRateUs = -1;
    levelShowLuckySpin = 5;
    levelShowX2Reward = 5;
    showAdBanner = false;
    showNoInternet = true;
    trackingAtLevel = 101;
    showNoInternetAtLevel = 5;
    testLevels.clear();
    currentSkin = 24;
    unlockSkins.clear();
    totalCoin = totalHeart = 0;
    nexMapBoss = -1;
    lastMapBoss = 0;
    nextBossName.clear();
    spinQuatity = keyQuantity = mapLevel = 0;
    health = S_MAX_HEALTH;
    remainPoint = levelCoin = levelTreasureKeys = 0;
    keys.clear();
    savePoint.reset();
    levelWorld = World::Meadow;
    levelResult.reset();
}

}  // namespace bopli
