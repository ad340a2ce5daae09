#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelResult.h"
#include "game/core/PopupType.h"

namespace bopli {

class HomeWorld;
class SkeletonAnimation;

namespace ui {
class FocusNavigator;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace ui

// The home screen: the coin and heart counters, the avatar and the large ball, the play button
// with its closing-circle transition, the level label and the boss progress, and, back from a
// level, the result: the complete panel with its reward coins flying into the counter and the
// doubling offer, or the fail panel. It schedules the popups due after a completed level
// through the menu hub and hides its panel while a popup is open.
class MainScene : public Component {
public:
    static constexpr int kMaxRewardCoins = 20;
    static constexpr int kMaskFullSize = 3000;
    static constexpr int kMaskHoleSize = 350;
    static constexpr float kNoVideoDrop = 400;
    static constexpr float kPopupDelaySeconds = 0.5f;
    static constexpr int kLuckySpinSeconds = 43200;

    // Set by the scene builder.
    GameObject* m_maskObject = nullptr;
    ui::RectTransform* m_mask = nullptr;
    GameObject* m_mainPanel = nullptr;
    ui::Text* m_textCoin = nullptr;
    ui::Text* m_textHeart = nullptr;
    ui::Image* m_avatar = nullptr;
    SkeletonAnimation* m_ball = nullptr;  // its object carries the BallUi that animates it
    GameObject* m_objComplete = nullptr;
    GameObject* m_objFail = nullptr;
    GameObject* m_buttonPlay = nullptr;
    ui::RectTransform* m_coinCompletePos = nullptr;
    ui::RectTransform* m_coinCompleteHolder = nullptr;  // holds the template child "coin"
    ui::RectTransform* m_coinCompleteFinishPos = nullptr;
    ui::Text* m_textLevel = nullptr;  // its parent is the label's frame
    ui::Text* m_textTimeLuckySpin = nullptr;
    ui::Slider* m_levelProgress = nullptr;
    GameObject* m_noVideoAds = nullptr;
    GameObject* m_bonusHeart = nullptr;  // children "icon" and "text-heart-value"
    GameObject* m_bonusCoin = nullptr;   // children "icon" and "text-coin-value"
    SkeletonAnimation* m_effectWin = nullptr;
    SkeletonAnimation* m_shop = nullptr;
    GameObject* m_trySkinUi = nullptr;
    GameObject* m_objectKeys = nullptr;
    HomeWorld* m_world = nullptr;                               // shows the next level's world
    std::array<std::shared_ptr<const Sprite>, 2> m_spriteKeys;  // a key owned, an empty slot
    // Moves the keys' and gamepads' focus over the home's buttons; put on what each state
    // offers first (play, the doubling, retry).
    ui::FocusNavigator* m_focus = nullptr;
    // The copies that fly: a reward coin (under the holder), a bonus panel's icon.
    Prefab m_coinTemplate;
    Prefab m_heartTemplate;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Menu hub handlers.
    void OnOpenPopup(PopupType type, std::optional<std::string> data);
    void OnShow();
    void OnUpdateCoin(int coin);
    void OnChangeSkin(int oldSkin, int newSkin);
    void OnUpdateHeart(int heart);
    void OnUpdateLevelResult(std::optional<LevelResult> result);
    void OnNoVideoAds();
    void OnBonusHeart(int heart);
    void OnBonusCoin(int coin);
    void OnResetUi();
    void OnTrySkin(int skin);
    void OnUpdateSpin();
    void OnUpdateKey();

    // Button actions.
    void PlayOnclick();
    void ShopOnclick();
    void DailyRewardOnclick();
    void LuckySpinOnclick();
    void TopOnclick();
    void HeartAdsOnclick();
    void CoinAdsOnclick();
    void SkipLevelOnclick();
    void X2LevelRewardOnclick();
    void X2FreeLevelRewardOnclick();

    void InitBossInfo(int mapLevel);
    // "Complete Tutorial" for map level 1, else "Level " and the level before.
    static std::string LevelLabel(int mapLevel);

    int currentCoins() const { return m_currentCoins; }
    const std::vector<ObjectRef>& rewardCoins() const { return m_coins; }
    bool transitionStarted() const { return m_stop; }

private:
    void Subscribe();
    void ShowLevelComplete(const LevelResult& result);
    void ShowLevelFail();
    // The ball's fixed animation for the rest of the visit (through its BallUi when it has one).
    void SetBallAnimation(const char* animation);
    void StartScheduledPopups(const LevelResult& result);
    // The label and the world of the level that map level plays next; at map level 0 (nothing
    // completed yet) the label's frame is hidden.
    void SetLevelLabel(int mapLevel);
    void FocusOn(GameObject* control);
    void ShowCoins();
    GameObject* CompleteChild(const char* path) const;
    // The centre of a rect in the reward coins' holder, where they fly.
    Vector2 PointInHolder(const ui::RectTransform& target) const;

    Routine SchedulePlaySoundBG(float seconds);
    Routine ScheduleShowNoThanks();
    Routine SchedulePopup(PopupType type);
    Routine ScheduleShowDailyReward();
    Routine ScheduleLuckySpin();
    Routine CreateCompleteCoin(int count);
    Routine CoinMoveFinish();
    Routine BonusCoinFlight();
    Routine BonusHeartFlight(int heart);

    bool m_subscribed = false;
    bool m_stop = false;
    std::vector<ObjectRef> m_coins;
    int m_landedCoins = 0;
    int m_currentCoins = 0;
    Tween m_coinTween;
    Vector2 m_startPosNoVideo;
    RoutineId m_luckySpinCountdown = 0;
    ObjectRef m_focusBeforePopup;  // the home's focused button when the first popup opened
    // The home's looks draw from their own source, so that the levels' draws stay the same
    // whatever the home showed.
    Random m_random{std::random_device{}()};
};

}  // namespace bopli
