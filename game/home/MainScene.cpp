/*
 * Runs the home screen by reacting to events: Awake subscribes, Start asks the controller for an
 * update, and from then on a level result, a coin or heart change, a popup or a new skin arrives
 * as a call that updates the matching part. Timed effects are routines and tweens that share
 * m_currentCoins, m_coins and m_landedCoins. Without a loaded configuration nothing is subscribed,
 * and Start and OnDestroy do nothing. Button handlers pass requests on to the controller or the
 * adverts, and PlayOnclick ends the screen by closing a mask over it and opening the level scene.
 */
#include "game/home/MainScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameExtension.h"
#include "game/core/GameUtils.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/core/TrackingManager.h"
#include "game/home/HomeWorld.h"
#include "game/level/LevelWorld.h"
#include "game/services/AdsManager.h"
#include "game/store/BallUi.h"
#include "game/ui/UiMotion.h"

namespace bopli {

using namespace UiMotion;
using GC = GameConstant;

namespace {

constexpr float kCoinSpreadSeconds = 0.1f;
constexpr float kCoinIntervalSeconds = 0.05f;
constexpr float kBonusCoinIntervalSeconds = 0.1f;
constexpr float kHeartFlightSeconds = 0.2f;
constexpr int kBonusCoinCopies = 10;
constexpr float kCountUpSeconds = 1;
constexpr float kBossBarSeconds = 0.5f;
constexpr float kNoVideoMoveSeconds = 0.5f;
constexpr float kNoVideoShowSeconds = 2;
constexpr float kMaskCloseSeconds = 0.8f;
constexpr float kMaskPauseSeconds = 0.5f;
constexpr float kMaskEndSeconds = 0.5f;
constexpr float kMusicAfterWinSeconds = 4;
constexpr float kMusicAfterFailSeconds = 3.5f;
constexpr const char* kWinEffectAnimation = "animation";

void SetActive(GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetActive(Component* component, bool active) {
    if (component)
        component->gameObject().SetActive(active);
}

// Walks a path of names separated by slashes. For level-reward/text-level-value the first turn
// finds level-reward and leaves text-level-value; the second finds that and leaves an empty path,
// which ends the loop. A missing step or a null object gives null, and an empty path gives the
// object itself.
GameObject* Child(GameObject* object, std::string_view path) {
    Transform* node = object ? &object->transform() : nullptr;
    while (node && !path.empty()) {
        const auto slash = path.find('/');
        node = node->Find(std::string(path.substr(0, slash)));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node ? &node->gameObject() : nullptr;
}

void SetChildText(GameObject* object, std::string_view path, std::string text) {
    if (GameObject* child = Child(object, path)) {
        if (auto* label = child->GetComponent<ui::Text>())
            label->text = std::move(text);
    }
}

void SetMaskSize(ui::RectTransform* mask, float size) {
    if (mask)
        mask->sizeDelta = {size, size};
}

// Asks for the video and no more; no handler in this file grants the reward.
void RequestVideo(const char* placement) {
    AdsManager::ShowVideoReward(placement, {}, nullptr);
}

// The whole text has to be a number that fits: an absent or empty value, a text such as 12x or an
// overflow gives the fallback.
int64_t StoredSeconds(const char* key, int64_t fallback) {
    const std::string text = Preferences::Store().GetString(key, "");
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value
                                                                                     : fallback;
}

}  // namespace

// Lifecycle.

void MainScene::Awake() {
    if (!MainController::ConfigLoaded())
        return;
    m_stop = false;
    if (ui::RectTransform* notice = RectOf(m_noVideoAds))
        m_startPosNoVideo = notice->anchoredPosition;
    Subscribe();
}

void MainScene::Start() {
    if (!m_subscribed)
        return;
    // The subscriptions made in Awake are in place by now, so events raised by this call reach the
    // handlers.
    MainController::UpdateUI();
    if (m_shop)
        m_shop->state().SetAnimation(0, m_random.Range(0, 1) ? "animation2" : "animation", true);
    AdsManager::ShowBanner();
}

void MainScene::OnDestroy() {
    if (!m_subscribed)
        return;
    // The count-up writes to this object through its captured pointer, so it must not outlive it.
    m_coinTween.Kill();
}

void MainScene::Subscribe() {
    Listen(MainController::openPopupEvent, this, &MainScene::OnOpenPopup);
    Listen(MainController::showMainUIEvent, this, &MainScene::OnShow);
    Listen(MainController::updateCoinEvent, this, &MainScene::OnUpdateCoin);
    Listen(MainController::changeSkinEvent, this, &MainScene::OnChangeSkin);
    Listen(MainController::updateHeartEvent, this, &MainScene::OnUpdateHeart);
    Listen(MainController::updateLevelResultEvent, this, &MainScene::OnUpdateLevelResult);
    Listen(MainController::noVideoRewardEvent, this, &MainScene::OnNoVideoAds);
    Listen(MainController::bonusHeartEvent, this, &MainScene::OnBonusHeart);
    Listen(MainController::bonusCoinEvent, this, &MainScene::OnBonusCoin);
    Listen(MainController::resetUiEvent, this, &MainScene::OnResetUi);
    Listen(MainController::trySkinUIEvent, this, &MainScene::OnTrySkin);
    Listen(MainController::updateSpinEvent, this, &MainScene::OnUpdateSpin);
    Listen(MainController::updateKeyTreasureEvent, this, &MainScene::OnUpdateKey);
    m_subscribed = true;
}

// The result.

void MainScene::OnUpdateLevelResult(std::optional<LevelResult> result) {
    InitBossInfo(MainModel::GetMapLevel());
    // No result means the plain home screen: both cards go, play returns and the counter shows the
    // total at once, without counting up.
    if (!result) {
        SoundManager::PlaySound(GC::AUDIO_MUSIC_HOME, true, true);
        SetLevelLabel(MainModel::mapLevel);
        SetActive(m_objComplete, false);
        SetActive(m_objFail, false);
        SetActive(m_buttonPlay, true);
        m_currentCoins = MainModel::totalCoin;
        ShowCoins();
        SetActive(m_trySkinUi, true);
        FocusOn(m_buttonPlay);
        return;
    }
    SetActive(m_buttonPlay, false);
    // The counter starts from the sum before the level, so that CoinMoveFinish can count up to the
    // new total as the coins fly to it.
    m_currentCoins = result->oldCoin;
    SetLevelLabel(result->mapLevel);
    ShowCoins();
    // After a win the skin changer stays hidden until SchedulePlaySoundBG brings it back four
    // seconds later.
    SetActive(m_trySkinUi, !result->isComplete);
    SetActive(m_objComplete, result->isComplete);
    SetActive(m_objFail, !result->isComplete);
    if (result->isComplete) {
        ShowLevelComplete(*result);
    } else {
        ShowLevelFail();
        FocusOn(Child(m_objFail, "button-retry"));
    }
}

void MainScene::ShowLevelComplete(const LevelResult& result) {
    SoundManager::PlaySound(GC::AUDIO_VICTORY, false, false);
    StartScheduledPopups(result);
    if (m_effectWin) {
        m_effectWin->gameObject().SetActive(true);
        m_effectWin->state().SetAnimation(0, kWinEffectAnimation, false);
    }
    GameObject* free = CompleteChild("button-x2-reward");
    GameObject* byVideo = CompleteChild("button-x2-reward-ads");
    if (result.coin <= 0) {
        // Nothing to double: no offer, and the next level is one press away.
        SetActive(byVideo, false);
        SetActive(free, false);
        SetActive(m_buttonPlay, true);
        FocusOn(m_buttonPlay);
    } else if (MainModel::levelShowX2Reward <= result.mapLevel) {
        // Levels from levelShowX2Reward on double for a video, earlier ones for free: with a
        // setting of 5, map 5 shows the video button and map 4 the free one.
        SetActive(byVideo, true);
        SetActive(free, false);
        StartRoutine(ScheduleShowNoThanks());
        FocusOn(byVideo);
    } else {
        SetActive(byVideo, false);
        SetActive(free, true);
        // The pointing hand is for maps below 3. On map 1 the "No, thanks" button is not scheduled
        // either, so the card shows the free button alone.
        SetActive(Child(free, "hand"), result.mapLevel < 3);
        if (result.mapLevel > 1)
            StartRoutine(ScheduleShowNoThanks());
        FocusOn(free);
    }
    StartRoutine(SchedulePlaySoundBG(kMusicAfterWinSeconds));
    SetChildText(m_objComplete, "level-reward/text-level-value",
                 std::to_string(result.coin * GC::COIN_RATIO));
    SetBallAnimation(GC::PLAYER_ANIMATION_LAUGH);
    StartRoutine(CreateCompleteCoin(result.coin));
}

void MainScene::ShowLevelFail() {
    SoundManager::PlaySound(GC::AUDIO_GAMEOVER, false, false);
    StartRoutine(SchedulePlaySoundBG(kMusicAfterFailSeconds));
    SetBallAnimation(GC::PLAYER_ANIMATION_SAD);
}

void MainScene::SetBallAnimation(const char* animation) {
    if (!m_ball)
        return;
    if (auto* ball = m_ball->gameObject().GetComponent<BallUi>())
        ball->SetAnimation(animation);
    else
        m_ball->state().SetAnimation(0, animation, true);
}

// The tests are independent, so several popups can fall due after one level, all of them after
// kPopupDelaySeconds.
void MainScene::StartScheduledPopups(const LevelResult& result) {
    if (MainModel::GetUnlockRescueSkin() >= 0)
        StartRoutine(SchedulePopup(PopupType::UnlockSkin));
    if (MainModel::keyQuantity > 2)
        StartRoutine(SchedulePopup(PopupType::Treasure));
    if (result.mapLevel == 4)
        StartRoutine(ScheduleShowDailyReward());
    // This setting and the lucky spin's count levels as the label shows them, which is the map
    // level less one: a setting of 3 fires after map 4, labelled Level 3.
    if (MainModel::levelShowPopupRateUs == result.mapLevel - 1)
        StartRoutine(SchedulePopup(PopupType::RateUs));
    if (MainModel::levelShowLuckySpin == result.mapLevel - 1)
        StartRoutine(SchedulePopup(PopupType::LuckySpin));
    const std::string position = std::to_string(result.realMapLevel);
    if (std::ranges::count(MainModel::levelsSpecialShop, position) > 0)
        StartRoutine(SchedulePopup(PopupType::Shop));
}

Routine MainScene::SchedulePopup(PopupType type) {
    co_await WaitForSeconds{kPopupDelaySeconds};
    MainController::OpenPopup(type);
}

Routine MainScene::ScheduleShowDailyReward() {
    co_await WaitForSeconds{kPopupDelaySeconds};
    MainController::CheckAndShowDailyReward();
}

Routine MainScene::SchedulePlaySoundBG(float seconds) {
    co_await WaitForSeconds{seconds};
    SoundManager::PlaySound(GC::AUDIO_MUSIC_HOME, true, true);
    SetActive(m_trySkinUi, true);
}

Routine MainScene::ScheduleShowNoThanks() {
    // The setting is in milliseconds; the cast comes before the division so that 1500 gives 1.5
    // and not 1.
    co_await WaitForSeconds{static_cast<float>(MainModel::timeDelayNothanks) / 1000};
    SetActive(CompleteChild("text-nothanks"), true);
}

void MainScene::OnResetUi() {
    SetActive(CompleteChild("text-nothanks"), false);
    SetActive(CompleteChild("button-x2-reward"), false);
    SetActive(CompleteChild("button-x2-reward-ads"), false);
    SetActive(m_buttonPlay, true);
    FocusOn(m_buttonPlay);
}

GameObject* MainScene::CompleteChild(const char* path) const {
    return Child(m_objComplete, path);
}

// Coins.

void MainScene::ShowCoins() {
    if (m_textCoin)
        m_textCoin->text = GameUtils::CoinToString(
            m_currentCoins, Engine::Current().System<Platform>().deviceLanguage());
}

// m_currentCoins is the number on screen, not the balance, and moves with the tween. The old tween
// is killed first, so a new one goes on from what is shown: at 140 on the way from 100 to 200, a
// call with 300 counts from 140 to 300.
void MainScene::OnUpdateCoin(int coin) {
    m_coinTween.Kill();
    if (coin == m_currentCoins) {
        ShowCoins();
        return;
    }
    m_coinTween =
        Tweens::To(static_cast<float>(m_currentCoins), static_cast<float>(coin), kCountUpSeconds,
                   [this](float value) {
                       m_currentCoins = static_cast<int>(std::lround(value));
                       ShowCoins();
                   })
            .SetLink(gameObject());
}

Vector2 MainScene::PointInHolder(const ui::RectTransform& target) const {
    return m_coinCompleteHolder->ScreenToLocalPoint(ScreenCentre(target));
}

// Throws coins from the reward icon to random spots in the holder, one every 0.05 seconds; the
// last to land starts the flight to the counter.
Routine MainScene::CreateCompleteCoin(int count) {
    if (count <= 0 || !m_coinCompleteHolder || !m_coinTemplate)
        co_return;
    ObjectRef rain = SoundManager::PlaySound(GC::AUDIO_RAIN_COIN, true, false);
    m_coins.clear();
    m_landedCoins = 0;
    // Big rewards show kMaxRewardCoins icons at most; the counter still ends at the full total,
    // because CoinMoveFinish reads it from totalCoin.
    const int shown = std::min(count, kMaxRewardCoins);
    const Rect area = m_coinCompleteHolder->rect();
    const Vector2 start = m_coinCompletePos ? PointInHolder(*m_coinCompletePos) : Vector2{};
    Scene& scene = gameObject().scene();
    for (int i = 0; i < shown; ++i) {
        GameObject& coin = scene.Instantiate(m_coinTemplate, &m_coinCompleteHolder->gameObject());
        m_coins.emplace_back(&coin);
        coin.SetActive(true);
        ui::RectTransform& rt = ui::RectTransform::Of(coin);
        rt.anchoredPosition = start;
        const Vector2 spot{m_random.Range(-area.width / 2, area.width / 2),
                           m_random.Range(-area.height / 2, area.height / 2)};
        MoveAnchored(rt, spot, kCoinSpreadSeconds).OnComplete([this, shown, rain] {
            // Landings are compared with the planned number, not with the coins made so far,
            // because a coin lands after 0.1 seconds while others are still being launched. With
            // three coins the launches are at about 0, 0.05 and 0.1 and the landings at 0.1, 0.15
            // and 0.2; the third landing stops the sound and starts the second flight.
            if (++m_landedCoins < shown)
                return;
            GameObject::Destroy(rain.get());
            StartRoutine(CoinMoveFinish());
        });
        co_await WaitForSeconds{kCoinIntervalSeconds};
    }
}

Routine MainScene::CoinMoveFinish() {
    OnUpdateCoin(MainModel::totalCoin);
    // The routine pauses inside the loop, and another CreateCompleteCoin would clear m_coins
    // meanwhile, so it walks a copy. The refs are checked in turn because a coin may have been
    // destroyed during a pause.
    const std::vector<ObjectRef> coins = m_coins;
    for (const ObjectRef& ref : coins) {
        GameObject* coin = ref.get();
        if (!coin || !m_coinCompleteFinishPos)
            continue;
        SoundManager::PlaySound(GC::AUDIO_EAT_COIN, false, false);
        ui::RectTransform& rt = ui::RectTransform::Of(*coin);
        MoveAnchored(rt, AnchoredAt(rt, ScreenCentre(*m_coinCompleteFinishPos)), kCoinSpreadSeconds)
            .OnComplete([coin] { GameObject::Destroy(coin); });
        co_await WaitForSeconds{kCoinIntervalSeconds};
    }
}

void MainScene::OnBonusCoin(int coin) {
    SoundManager::PlaySound(GC::AUDIO_EAT_ITEM, false, false);
    SetActive(m_bonusCoin, true);
    SetChildText(m_bonusCoin, "text-coin-value", "+" + std::to_string(coin));
    StartRoutine(BonusCoinFlight());
}

Routine MainScene::BonusCoinFlight() {
    co_await WaitForSeconds{kPopupDelaySeconds};
    ObjectRef rain = SoundManager::PlaySound(GC::AUDIO_RAIN_COIN, true, false);
    OnUpdateCoin(MainModel::totalCoin);
    GameObject* icon = Child(m_bonusCoin, "icon");
    // Ten copies at 0.1 seconds take about as long as the one-second count-up started above,
    // whatever the amount. If a part is missing the loop is skipped, and the panel and the sound
    // are still cleared below.
    for (int i = 0; i < kBonusCoinCopies && icon && m_coinCompleteFinishPos && m_coinTemplate;
         ++i) {
        GameObject& copy = gameObject().scene().Instantiate(m_coinTemplate, m_bonusCoin);
        ui::RectTransform& rt = ui::RectTransform::Of(copy);
        PlaceAt(rt, ScreenCentre(ui::RectTransform::Of(*icon)));
        MoveAnchored(rt, AnchoredAt(rt, ScreenCentre(*m_coinCompleteFinishPos)), kCoinSpreadSeconds)
            .OnComplete([object = &copy] { GameObject::Destroy(object); });
        co_await WaitForSeconds{kBonusCoinIntervalSeconds};
    }
    SetActive(m_bonusCoin, false);
    GameObject::Destroy(rain.get());
}

// Hearts, skins, keys, spins.

void MainScene::OnUpdateHeart(int heart) {
    if (m_textHeart)
        m_textHeart->text = std::to_string(heart);
}

void MainScene::OnBonusHeart(int heart) {
    SoundManager::PlaySound(GC::AUDIO_EAT_ITEM, false, false);
    SetActive(m_bonusHeart, true);
    SetChildText(m_bonusHeart, "text-heart-value", "+" + std::to_string(heart));
    StartRoutine(BonusHeartFlight(heart));
}

Routine MainScene::BonusHeartFlight(int heart) {
    // The total already includes the bonus, so the bonus is taken off to count up: with 5 hearts
    // after a bonus of 3 the start is 2, and the landings show 3, 4 and 5. It is read before the
    // wait, so later changes to the total don't shift these figures.
    const int start = MainModel::totalHeart - heart;
    co_await WaitForSeconds{kPopupDelaySeconds};
    GameObject* icon = Child(m_bonusHeart, "icon");
    for (int i = 0; i < heart && icon && m_avatar && m_heartTemplate; ++i) {
        GameObject& copy = gameObject().scene().Instantiate(m_heartTemplate, m_bonusHeart);
        ui::RectTransform& rt = ui::RectTransform::Of(copy);
        PlaceAt(rt, ScreenCentre(ui::RectTransform::Of(*icon)));
        SoundManager::PlaySound(GC::AUDIO_BONUS_HEART, false, false);
        MoveAnchored(rt, AnchoredAt(rt, ScreenCentre(m_avatar->rectTransform())),
                     kHeartFlightSeconds)
            .OnComplete([this, object = &copy, figure = start + i + 1] {
                OnUpdateHeart(figure);
                GameObject::Destroy(object);
            });
        co_await WaitForSeconds{kHeartFlightSeconds};
    }
    SetActive(m_bonusHeart, false);
}

void MainScene::OnChangeSkin(int, int newSkin) {
    if (m_ball)
        GameExtension::SetSkin(*m_ball, std::to_string(newSkin));
    if (m_avatar && GameAssetManager::api)
        GameAssetManager::api->GetAvatar(newSkin, *m_avatar, true);
}

void MainScene::OnTrySkin(int skin) {
    if (m_ball)
        GameExtension::SetSkin(*m_ball, std::to_string(skin));
}

void MainScene::OnUpdateKey() {
    if (!m_objectKeys)
        return;
    const auto& slots = m_objectKeys->transform().children();
    // Slots fill in child order: with two keys, slots 0 and 1 get the first sprite and slot 2 the
    // second.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (auto* image = slots[i]->gameObject().GetComponent<ui::Image>())
            image->sprite = m_spriteKeys[static_cast<int>(i) < MainModel::keyQuantity ? 0 : 1];
    }
}

void MainScene::OnUpdateSpin() {
    if (MainModel::spinQuatity <= 0) {
        // A running countdown is stopped before a new one starts, so that two of them don't write
        // the same label and hand out two spins.
        StopRoutine(m_luckySpinCountdown);
        m_luckySpinCountdown = StartRoutine(ScheduleLuckySpin());
    } else {
        SetActive(m_textTimeLuckySpin, false);
    }
}

// Counts the wait for the next spin from a stored start time, so the wait goes on while the game
// is closed. With a start 600 seconds ago and a length of 7200, 6600 remain and the label shows
// 01:50:00.
Routine MainScene::ScheduleLuckySpin() {
    SetActive(m_textTimeLuckySpin, true);
    KeyValueStore& prefs = Preferences::Store();
    const int64_t now = WallClock::Now();
    int64_t start = StoredSeconds(GC::PLAYER_PREF_LUCKY_SPIN_START_TIME, now);
    if (start > now) {
        Log::Warning("{} lies in the future; the countdown starts now",
                     GC::PLAYER_PREF_LUCKY_SPIN_START_TIME);
        // A start in the future, as after the clock was set back, would make the wait longer than
        // its full length.
        start = now;
    }
    const int64_t length =
        StoredSeconds(GC::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME, kLuckySpinSeconds);
    prefs.SetString(GC::PLAYER_PREF_LUCKY_SPIN_START_TIME, std::to_string(start));
    prefs.SetString(GC::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME, std::to_string(length));
    prefs.Save();
    // The clock is read once and the loop then counts its own one-second waits. If the time ran
    // out while the game was closed, the first pass grants the spin without waiting.
    for (int64_t remaining = length - (now - start);; --remaining) {
        if (remaining <= 0) {
            // The keys are removed along with granting the spin, so the next countdown starts
            // afresh and the same wait is not paid twice.
            prefs.DeleteKey(GC::PLAYER_PREF_LUCKY_SPIN_START_TIME);
            prefs.DeleteKey(GC::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME);
            MainController::UpdateSpin(1);
            MainModel::SaveAllInfo();  // the spin is kept even if the game quits now
            co_return;
        }
        if (m_textTimeLuckySpin)
            m_textTimeLuckySpin->text = fmt::format("{:02}:{:02}:{:02}", remaining / 3600 % 24,
                                                    remaining / 60 % 60, remaining % 60);
        co_await WaitForSeconds{1};
    }
}

// Boss progress, label, notices, popups.

void MainScene::InitBossInfo(int mapLevel) {
    if (!m_levelProgress)
        return;
    const int next = MainModel::nexMapBoss, last = MainModel::lastMapBoss;
    if (next < 0) {
        m_levelProgress->SetValue(0);
        return;
    }
    // With the last boss at 4 and the next at 9 the span is 4. On map 7 the bar starts at 1/4 and
    // slides to 2/4, and on map 9 it ends at 4/4. The span is a double so that these divisions
    // keep their fractions.
    const double span = next - last - 1;
    m_levelProgress->SetValue(static_cast<float>((mapLevel - last - 2) / span));
    ui::Slider* slider = m_levelProgress;
    Tweens::To([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
               static_cast<float>((mapLevel - last - 1) / span), kBossBarSeconds)
        .SetLink(slider->gameObject());
}

std::string MainScene::LevelLabel(int mapLevel) {
    return mapLevel == 1 ? "Complete Tutorial" : "Level " + std::to_string(mapLevel - 1);
}

void MainScene::SetLevelLabel(int mapLevel) {
    if (m_world)
        m_world->Show(WorldOfMapLevel(mapLevel));
    if (!m_textLevel)
        return;
    // The frame holds the boss bar and the world badge too, so a map level of 0 or less hides them
    // all.
    if (Transform* frame = m_textLevel->transform().parent())
        frame->gameObject().SetActive(mapLevel > 0);
    m_textLevel->text = LevelLabel(mapLevel);
}

void MainScene::FocusOn(GameObject* control) {
    if (m_focus && control)
        m_focus->Focus(control->GetComponent<ui::Selectable>());
}

void MainScene::OnNoVideoAds() {
    if (m_noVideoAds)
        SlideNotice(*m_noVideoAds, m_startPosNoVideo, kNoVideoDrop, kNoVideoMoveSeconds,
                    kNoVideoShowSeconds);
}

void MainScene::OnOpenPopup(PopupType, std::optional<std::string>) {
    // When a further popup opens, the panel is already off, so the button remembered from the
    // first one is not replaced.
    if (m_mainPanel && m_mainPanel->activeSelf() && m_focus && m_focus->focused())
        m_focusBeforePopup = &m_focus->focused()->gameObject();
    SetActive(m_mainPanel, false);
    AdsManager::HideBanner();
}

void MainScene::OnShow() {
    SetActive(m_mainPanel, true);
    AdsManager::ShowBanner();
    // Back from the popups, the focus is where it was (the button that opened the first).
    FocusOn(m_focusBeforePopup.get());
    m_focusBeforePopup = nullptr;
}

// Buttons.

void MainScene::PlayOnclick() {
    SoundManager::PlayClick();
    if (m_stop)
        return;
    // Nothing clears the flag during the transition, so a second press gives the click sound and
    // nothing more.
    m_stop = true;
    if (m_focus)
        m_focus->SetEnabled(false);  // the keys are done with the home too
    SetMaskSize(m_mask, kMaskFullSize);
    // The hole is centred on the ball at the moment of the press, since the ball's place depends
    // on the orientation.
    if (m_mask && m_ball)
        PlaceAt(*m_mask, ScreenCentre(ui::RectTransform::Of(m_ball->gameObject())));
    SetActive(m_maskObject, true);
    AdsManager::HideBanner();
    ui::RectTransform* mask = m_mask;
    auto setSize = [mask](float size) { SetMaskSize(mask, std::round(size)); };
    // The hole shrinks to kMaskHoleSize in 0.8 seconds, rests for 0.5 and closes in another 0.5,
    // so the level scene is asked for about 1.8 seconds after the press, once the hole is gone.
    Tweens::NewSequence()
        .Append(Tweens::To(static_cast<float>(kMaskFullSize), static_cast<float>(kMaskHoleSize),
                           kMaskCloseSeconds, setSize)
                    .SetEase(Ease::OutQuart))
        .AppendInterval(kMaskPauseSeconds)
        .Append(Tweens::To(static_cast<float>(kMaskHoleSize), 0.0f, kMaskEndSeconds, setSize)
                    .SetEase(Ease::OutQuart))
        .AppendCallback([] {
            if (GameAssetManager::api)
                GameAssetManager::api->OpenSceneLevel(false);
        })
        .SetLink(gameObject());
}

void MainScene::ShopOnclick() {
    SoundManager::PlayClick();
    MainController::OpenPopup(PopupType::Store);
}

void MainScene::DailyRewardOnclick() {
    SoundManager::PlayClick();
    MainController::OpenPopup(PopupType::DailyReward);
}

void MainScene::LuckySpinOnclick() {
    SoundManager::PlayClick();
    MainController::OpenPopup(PopupType::LuckySpin);
}

void MainScene::TopOnclick() {
    SoundManager::PlayClick();
    MainController::OpenPopup(PopupType::LeaderBoard);
}

void MainScene::HeartAdsOnclick() {
    SoundManager::PlayClick();
    RequestVideo(GC::ADS_HEART);
    TrackingManager::WatchAdsMenuLive();
}

void MainScene::CoinAdsOnclick() {
    SoundManager::PlayClick();
    RequestVideo(GC::ADS_COINS_500);
    TrackingManager::WatchAdsMenuCoin();
}

void MainScene::SkipLevelOnclick() {
    SoundManager::PlayClick();
    RequestVideo(GC::ADS_SKIP_LEVEL);
}

void MainScene::X2LevelRewardOnclick() {
    SoundManager::PlayClick();
    RequestVideo(GC::ADS_X2_LEVEL_REWARD);
    TrackingManager::WatchAdsX2Reward();
}

// The free offer goes straight to the controller, with no video in between.
void MainScene::X2FreeLevelRewardOnclick() {
    SoundManager::PlayClick();
    MainController::X2LevelReward();
}

}  // namespace bopli
