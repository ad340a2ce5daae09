/*
 * Runs a seven-step reward calendar that advances at most one step per local date. Enabling the
 * popup loads the last claimed step and its moment from the preferences, and LayOut then works out
 * the step on offer and its buttons. Both the plain and the doubled claim end in Claim, which
 * grants the reward, saves and lays out again. m_count is shared by all of these and changes
 * meaning when a step is due.
 */
#include "game/home/PopupDailyReward.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstant.h"
#include "game/core/MainController.h"
#include "game/core/SoundManager.h"
#include "game/core/StoredProgress.h"
#include "game/home/PopupParts.h"
#include "game/services/AdsManager.h"

namespace bopli {

using PopupParts::SetShown;

namespace {

constexpr int kFirstSkinDay = 1;
constexpr int kSecondSkinDay = 4;

bool IsSkinDay(int index) {
    return index == kFirstSkinDay || index == kSecondSkinDay;
}

void SetChildShown(GameObject& tile, const char* name, bool shown) {
    if (Transform* child = tile.transform().Find(name))
        child->gameObject().SetActive(shown);
}

// The stored claim moment; text that is no finite, non-negative number reads as no claim.
double ReadClaimTime() {
    const std::string text = Preferences::Store().GetString(PopupDailyReward::KEY_TIME, "0");
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
        value >= 0)
        return value;
    Log::Warning("{} holds \"{}\", no moment; read as no claim yet", PopupDailyReward::KEY_TIME,
                 text);
    return 0;
}

}  // namespace

// The ratio scales amounts but not skins: index 3 at ratio 2 gives 5000 * 2 = 10000, while index 1
// stays the same. An index outside the table gives an empty reward.
PopupDailyReward::DayReward PopupDailyReward::RewardOf(int index, int ratio) {
    switch (index) {
        case 0:
            return {1000 * ratio, 0, 0};
        case 1:
            return {0, 0, 2};
        case 2:
            return {0, 5 * ratio, 0};
        case 3:
            return {5000 * ratio, 0, 0};
        case 4:
            return {0, 0, 6};
        case 5:
            return {0, 10 * ratio, 0};
        case 6:
            return {10000 * ratio, 10 * ratio, 0};
        default:
            return {};
    }
}

void PopupDailyReward::OnEnable() {
    m_whileShown.Add(MainController::claimX2DailyRewardEvent, this, &PopupDailyReward::OnClaimX2);
    Load();
    LayOut();
}

void PopupDailyReward::OnDisable() {
    m_whileShown.Clear();
    StopRoutine(m_claimLater);
}

bool PopupDailyReward::HasReward() const {
    const double last = ReadClaimTime();
    if (last == 0)
        return true;
    // Calendar dates are compared, not elapsed hours: after a claim at 23:50 the next is due at
    // 00:10.
    return WallClock::LocalDate(static_cast<int64_t>(last)) !=
           WallClock::LocalDate(WallClock::Now());
}

void PopupDailyReward::ClaimOnclick() {
    SoundManager::PlayClick();
    if (HasReward())
        Claim(1);
}

void PopupDailyReward::ClaimX2Onclick() {
    SoundManager::PlayClick();
    // Nothing is granted here; the doubled claim runs in OnClaimX2, when its event arrives while
    // the popup is enabled.
    if (HasReward())
        AdsManager::ShowVideoReward(GameConstant::ADS_DAILY_REWARD_X2, {}, nullptr);
}

void PopupDailyReward::OnClaimX2() {
    Claim(2);
}

void PopupDailyReward::ClaimReward(int ratio) {
    // LayOut has already moved m_count on to the step being claimed.
    const DayReward reward = RewardOf(m_count, ratio);
    if (reward.coin)
        MainController::UpdateCoin(reward.coin);
    if (reward.heart)
        MainController::UpdateHeart(reward.heart);
    if (reward.skin)
        MainController::BuyCoinSkin(0, reward.skin);
}

void PopupDailyReward::Claim(int ratio) {
    ClaimReward(ratio);
    m_time = static_cast<double>(WallClock::Now());
    // Must come before LayOut, whose HasReward reads the stored time, not m_time; with the old
    // time still stored, m_count would advance a second time.
    Save();
    LayOut();
}

void PopupDailyReward::Load() {
    // -1: nothing claimed yet; the table ends at kDays - 1.
    m_count = StoredProgress::ReadInt(Preferences::Store(), KEY_COUNT, -1, {-1, kDays - 1});
    m_time = ReadClaimTime();
}

void PopupDailyReward::Save() const {
    KeyValueStore& prefs = Preferences::Store();
    prefs.SetInt(KEY_COUNT, m_count);
    prefs.SetString(KEY_TIME, std::to_string(static_cast<int64_t>(m_time)));
    prefs.Save();
}

void PopupDailyReward::LayOut() {
    const bool due = HasReward();
    // The stored count is the last step claimed, so the one on offer is the next: 2 becomes 3. The
    // step stays in memory until Claim saves it, so closing without claiming keeps it on offer.
    if (due)
        ++m_count;
    for (int k = 0; k < static_cast<int>(m_days.size()); ++k) {
        SetChildShown(*m_days[k], "glow", k == m_count);
        // With m_count 3, tiles 0 to 2 are checked, and tile 3 only once it is claimed.
        SetChildShown(*m_days[k], "check", (k == m_count && !due) || k < m_count);
    }
    // After the last step m_count reaches kDays, and no claim button is shown.
    const bool doubling = due && m_count < kDays && !IsSkinDay(m_count);
    SetShown(m_buttonClaimX2, doubling);
    SetShown(m_buttonClaimSkin, due && IsSkinDay(m_count));
    SetShown(m_buttonClaim, false);
    // Stops an earlier wait, so that it can't bring the plain claim button back after a claim.
    StopRoutine(m_claimLater);
    if (doubling)
        m_claimLater = StartRoutine(ShowClaimLater());
}

Routine PopupDailyReward::ShowClaimLater() {
    co_await WaitForSeconds{kClaimDelaySeconds};
    SetShown(m_buttonClaim, true);
}

}  // namespace bopli
