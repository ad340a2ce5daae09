/*
 * Runs the prize wheel from the click to the payout. A spin from the stock is deducted and starts
 * at once, while an advert spin starts when the lucky-spin event reaches OnSpin; both end in Spin,
 * which turns the wheel by a random number of whole segments. When the tween completes,
 * SpinComplete reads the prize from the marker under the arrow and ShowResult both credits and
 * displays it. m_reward keeps that key for the doubling button. Closing or disabling the popup
 * kills the tween, so no prize follows.
 */
#include "game/home/PopupLuckySpin.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstant.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/home/PopupParts.h"
#include "game/services/AdsManager.h"

namespace bopli {

using GC = GameConstant;
using PopupParts::SetShown;

namespace {

// What one wheel key pays and how the result panel shows it. The icon is the name of a child of
// the panel's "content" and has to appear in kIcons too, or it would not be hidden before the next
// result.
struct Prize {
    int coin = 0;
    int heart = 0;
    const char* icon;
    const char* text;
};

const std::map<std::string, Prize>& Prizes() {
    static const std::map<std::string, Prize> prizes = {
        {"1", {100, 0, "icon-coin", "YOU GOT\n+100 COINS"}},
        {"2", {0, 1, "icon-heart", "YOU GOT\n+1 HEART"}},
        {"3", {200, 0, "icon-coin-big", "YOU GOT\n+200 COINS"}},
        {"4", {0, 2, "icon-heart-big", "YOU GOT\n+2 HEARTS"}},
        {"5", {100, 0, "icon-coin", "YOU GOT\n+100 COINS"}},
        {"6", {500, 2, "icon-coin-heart", "YOU GOT\n+500 COINS\n+2 HEARTS"}},
        {"7", {500, 0, "icon-coin-big", "YOU GOT\n+500 COINS"}},
        {"8", {0, 1, "icon-heart", "YOU GOT\n+1 HEART"}},
        {"9", {100, 0, "icon-coin", "YOU GOT\n+100 COINS"}},
    };
    return prizes;
}

// Deliberately not a key of Prizes: ShowResult tests for it first, and X2RewardOnclick finds
// nothing for it, so a skin is never doubled.
constexpr const char* kSkinPrize = "10";
constexpr const char* kIcons[] = {"icon-heart",    "icon-heart-big",  "icon-coin",
                                  "icon-coin-big", "icon-coin-heart", "icon-skin"};

// Edges that merely touch count as meeting: spans 0 to 10 and 10 to 20 overlap at 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

}  // namespace

void PopupLuckySpin::OnEnable() {
    m_whileShown.Add(MainController::updateSpinEvent, this, &PopupLuckySpin::OnUpdateSpin);
    m_whileShown.Add(MainController::doLuckySpinEvent, this, &PopupLuckySpin::OnSpin);
    // A turn cut short by StopTurn leaves this flag set and the buttons disabled, so each opening
    // resets them, along with the wheel's angle.
    m_spining = false;
    SetSpinButtonsInteractable(true);
    if (m_spin)
        m_spin->transform().SetLocalRotation(0);
    SetShown(m_result, false);
    // Draws the current stock right away, as the event only reports later updates.
    OnUpdateSpin();
}

void PopupLuckySpin::OnDisable() {
    m_whileShown.Clear();
    StopTurn();
}

void PopupLuckySpin::OnUpdateSpin() {
    if (m_textSpinCount)
        m_textSpinCount->text = "(" + std::to_string(MainModel::spinQuatity) + ")";
    // The two buttons share one place, so exactly one shows: the paid-from-stock one above zero,
    // the advert one at zero or below.
    SetShown(m_buttonSpin, MainModel::spinQuatity > 0);
    SetShown(m_buttonSpinAds, MainModel::spinQuatity <= 0);
}

void PopupLuckySpin::OnSpin() {
    Spin();
}

void PopupLuckySpin::SpinOnclick() {
    SoundManager::PlayClick();
    // The spin is spent before the wheel moves. If it was the last, the advert button may replace
    // this one during the turn, which is why Spin disables both.
    MainController::UpdateSpin(-1);
    Spin();
}

void PopupLuckySpin::SpinAdsOnclick() {
    SoundManager::PlayClick();
    AdsManager::ShowVideoReward(GC::ADS_LUCKY_SPIN, {}, nullptr);
}

void PopupLuckySpin::Spin() {
    if (m_spining || !m_spin)
        return;
    m_soundSpin = SoundManager::PlaySound(GC::AUDIO_SPIN_START, false, false);
    SetSpinButtonsInteractable(false);
    m_spining = true;
    // Whole segments only, so a marker always stops at the arrow. From rest, 63 steps are 2268
    // degrees clockwise: six full turns and 108 degrees, or three segments, which brings key "8"
    // to the top.
    const int steps = Random::Shared().Range(kMinSteps, kMaxSteps);
    // Relative, so a second spin goes on from where the last one stopped, and in full mode, so the
    // angle beyond 360 is really turned through. The callback holds this popup, so the tween must
    // be killed before the popup goes away.
    m_turn = Tweens::LocalRotate(m_spin->transform(), -steps * kSegmentDegrees, kTurnSeconds,
                                 RotateMode::Full)
                 .SetRelative()
                 .SetEase(Ease::InOutQuint)
                 .OnComplete([this] { SpinComplete(); });
}

void PopupLuckySpin::SpinComplete() {
    m_spining = false;
    SetSpinButtonsInteractable(true);
    if (m_arrow) {
        const Rect arrow = ui::RectTransform::Of(*m_arrow).screenRect();
        // The markers turn with the wheel, so their screen areas tell which one has arrived; the
        // first that meets the arrow wins.
        for (GameObject* reward : m_rewards) {
            if (Overlap(ui::RectTransform::Of(*reward).screenRect(), arrow)) {
                m_reward = reward->name();
                break;
            }
        }
    }
    ShowResult(m_reward);
}

// Pays as well as displays, so it must run once per prize. Missing panel parts are skipped, but
// the coins or hearts are credited all the same. Without a reward, or with an unknown key, the
// panel opens with no icon and nothing is paid.
void PopupLuckySpin::ShowResult(const std::optional<std::string>& reward) {
    SoundManager::PlaySound(GC::AUDIO_SPIN_WIN, false, false);
    SetShown(m_result, true);
    Transform* content = m_result ? m_result->transform().Find("content") : nullptr;
    if (content) {
        content->SetLocalScale({0, 0, 1});
        Tweens::Scale(*content, 1, kTweenSeconds).SetEase(Ease::OutBack);
        // Clears the icon of the previous result, since the panel is reused.
        for (const char* icon : kIcons) {
            if (Transform* child = content->Find(icon))
                child->gameObject().SetActive(false);
        }
    }
    SetShown(m_buttonX2Reward, true);
    SetShown(m_buttonNoThank, true);
    SetShown(m_buttonGot, false);
    auto showIcon = [content](const char* name) -> GameObject* {
        Transform* icon = content ? content->Find(name) : nullptr;
        if (icon)
            icon->gameObject().SetActive(true);
        return icon ? &icon->gameObject() : nullptr;
    };
    if (!reward)
        return;
    if (*reward == kSkinPrize) {
        // A skin cannot be doubled, so the pair of choices gives way to the single confirming
        // button.
        SetShown(m_buttonX2Reward, false);
        SetShown(m_buttonNoThank, false);
        SetShown(m_buttonGot, true);
        const int skin = UnlockRandomSkin();
        if (GameObject* icon = showIcon("icon-skin"))
            PopupParts::ShowAvatar(skin, icon->GetComponent<ui::Image>(), true);
        if (m_textResult)
            m_textResult->text = "YOU GOT\n 1 SKIN";
        return;
    }
    const auto prize = Prizes().find(*reward);
    if (prize == Prizes().end())
        return;
    // Credited at once, before the player chooses whether to double; refusing therefore loses
    // nothing.
    if (prize->second.coin)
        MainController::UpdateCoin(prize->second.coin);
    if (prize->second.heart)
        MainController::UpdateHeart(prize->second.heart);
    showIcon(prize->second.icon);
    if (m_textResult)
        m_textResult->text = prize->second.text;
}

// Only a positive number is unlocked; the drawn number is returned so that ShowResult can picture
// it.
int PopupLuckySpin::UnlockRandomSkin() {
    const int skin = PopupParts::RandomPremiumSkin(Random::Shared());
    if (skin > 0)
        MainController::BuyCoinSkin(0, skin);
    return skin;
}

// Passes the plain amounts to the advert, not twice them, because ShowResult has already paid
// once: 100 coins won plus 100 requested make the double. The reward id and the payload's type
// depend on whether the prize has coins, hearts or both.
void PopupLuckySpin::X2RewardOnclick() {
    SoundManager::PlayClick();
    const auto prize = m_reward ? Prizes().find(*m_reward) : Prizes().end();
    if (prize != Prizes().end()) {
        const Prize& p = prize->second;
        if (p.coin && p.heart)
            AdsManager::ShowVideoReward(
                GC::ADS_COIN_HEART,
                std::map<std::string, int>{{"coin", p.coin}, {"heart", p.heart}}, nullptr);
        else if (p.coin)
            AdsManager::ShowVideoReward(GC::ADS_COIN_ONLY, p.coin, nullptr);
        else
            AdsManager::ShowVideoReward(GC::ADS_HEART_ONLY, p.heart, nullptr);
    }
    SetShown(m_result, false);
}

void PopupLuckySpin::GotOnclick() {
    SoundManager::PlayClick();
    SetShown(m_result, false);
}

void PopupLuckySpin::CloseOnclick() {
    StopTurn();
    Popup::CloseOnclick();
}

// Can be called repeatedly: once the sound reference is emptied, a second call finds nothing to
// destroy.
void PopupLuckySpin::StopTurn() {
    m_turn.Kill();
    if (GameObject* sound = m_soundSpin.get())
        GameObject::Destroy(sound);
    m_soundSpin = {};
}

void PopupLuckySpin::SetSpinButtonsInteractable(bool interactable) {
    for (ui::Button* button : {m_buttonSpin, m_buttonSpinAds}) {
        if (button)
            button->SetInteractable(interactable);
    }
}

}  // namespace bopli
