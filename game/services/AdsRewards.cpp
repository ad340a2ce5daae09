/*
 * Maps a placement name to the function that pays its reward. GrantAdsReward looks the name up in
 * a table built once and calls the entry with the caller's data. Entries with a fixed reward
 * ignore that data, while the others first check that the variant holds the kind they need. The
 * rewards themselves are carried out by MainController and GameController.
 */
#include "game/services/AdsRewards.h"

#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainController.h"

namespace bopli {

namespace {

using C = GameConstant;
using Reward = void (*)(const AdsData&);

constexpr int kTreasureKeysForAds = 3;

// The data of the wanted kind, or null (logged) for another kind.
template <typename T>
const T* DataAs(const AdsData& data) {
    // std::get_if gives null instead of throwing when the variant holds another kind, so a wrong
    // request costs the reward but not the game.
    const T* value = std::get_if<T>(&data);
    if (!value)
        Log::Error("=========ADS:: the reward data is not of the kind its placement takes");
    return value;
}

// Adapts a function taking an int to the table's signature. Grant is a template argument, so each
// use is a plain function that fits the Reward pointer and needs no capture.
template <void (*Grant)(int)>
void WithAmount(const AdsData& data) {
    if (const int* amount = DataAs<int>(data))
        Grant(*amount);
}

// The int in the data is a skin number here, not an amount; the 0 is the price in coins.
void BuyFreeSkin(int skin) {
    MainController::BuyCoinSkin(0, skin);
}

void CoinAndHeart(const AdsData& data) {
    const auto* amounts = DataAs<std::map<std::string, int>>(data);
    if (!amounts)
        return;
    const auto amount = [amounts](const char* key) {
        const auto it = amounts->find(key);
        // A key that is absent counts as 0: {"coin": 100} gives UpdateCoin(100) and
        // UpdateHeart(0).
        return it == amounts->end() ? 0 : it->second;
    };
    MainController::UpdateCoin(amount("coin"));
    MainController::UpdateHeart(amount("heart"));
}

void UseBoost(const AdsData& data) {
    // Data of another kind is logged by DataAs, while an empty shared_ptr is passed over silently.
    // UseBoostItem gets a raw pointer, and the caller's data holds the record during the call.
    if (const auto* record = DataAs<std::shared_ptr<BoostItem>>(data); record && *record)
        GameController::UseBoostItem(record->get());
}

// Built on the first call. The string_view keys do not own their text, so the constants behind
// them must live as long as the table. An entry that captures something would not convert to
// Reward.
const std::unordered_map<std::string_view, Reward>& Table() {
    static const std::unordered_map<std::string_view, Reward> table = {
        {C::ADS_HEART, [](const AdsData&) { MainController::BonusHeart(C::BONUS_HEART_ADS); }},
        {C::ADS_COINS_500, [](const AdsData&) { MainController::BonusCoin(C::BONUS_COIN_ADS); }},
        {C::ADS_DAILY_REWARD_X2, [](const AdsData&) { MainController::ClaimX2DailyReward(); }},
        {C::ADS_TRY_SKIN, WithAmount<MainController::TrySkin>},
        {C::ADS_GET_SKIN, WithAmount<BuyFreeSkin>},
        {C::ADS_RIVIVE, [](const AdsData&) { GameController::Rivive(); }},
        {C::ADS_SKIP_LEVEL, [](const AdsData&) { MainController::SkipLevel(); }},
        {C::ADS_X2_LEVEL_REWARD, [](const AdsData&) { MainController::X2LevelReward(); }},
        {C::ADS_GAME_HEART, WithAmount<MainController::UpdateHeart>},
        {C::ADS_GAME_COIN, WithAmount<GameController::UpdateCoin>},
        {C::ADS_GAME_MAGNET, [](const AdsData&) { GameController::ActiveMagnet(); }},
        {C::ADS_GAME_BOOST_DAMAGE, UseBoost},
        {C::ADS_GAME_BOOST_HEALTH, UseBoost},
        {C::ADS_GAME_TRY_SKIN, WithAmount<MainController::TrySkin>},
        {C::ADS_LUCKY_SPIN, [](const AdsData&) { MainController::DoLuckySpin(); }},
        {C::ADS_HEART_ONLY, WithAmount<MainController::UpdateHeart>},
        {C::ADS_COIN_ONLY, WithAmount<MainController::UpdateCoin>},
        {C::ADS_COIN_HEART, CoinAndHeart},
        {C::ADS_GET_KEY_TREASURE,
         [](const AdsData&) { MainController::UpdateKeyTreasure(kTreasureKeysForAds); }},
        {C::ADS_SPECIAL_SHOP_BUY_SKIN, WithAmount<BuyFreeSkin>},
        {C::ADS_SPECIAL_SHOP_BUY_COIN, WithAmount<MainController::UpdateCoin>},
    };
    return table;
}

}  // namespace

// True means that the placement is in the table, not that something was granted: data of the wrong
// kind still returns true.
bool GrantAdsReward(const std::string& placement, const AdsData& data) {
    const auto it = Table().find(placement);
    if (it == Table().end())
        return false;
    it->second(data);
    return true;
}

}  // namespace bopli
