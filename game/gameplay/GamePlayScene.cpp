/*
 * Drives the level HUD from game events. Awake registers the handlers, Start then initialises
 * GameController, and each handler turns its event into text, fills, icons or tweens. A level
 * opens through OnReady, which runs the iris sequence; its last step, OpeningDone, starts the
 * music, sets m_ready and calls GameController::Ready. Until m_ready is set, Update keeps the iris
 * on the ball and ignores the pause keys. Widget references are optional, and a missing one only
 * drops its part of the display.
 */
#include "game/gameplay/GamePlayScene.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/render/Camera2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssetManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/HudActions.h"
#include "game/gameplay/PanelBoostItems.h"
#include "game/gameplay/PanelRivive.h"
#include "game/ui/UiMotion.h"
#include "game/ui/UiWorldAnchor.h"

namespace bopli {

using namespace UiMotion;

namespace {

// Accepts null so that handlers need no test of their own. The Component overload below switches
// the whole owning object, not just the component.
void SetActive(GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetActive(Component* component, bool active) {
    if (component)
        component->gameObject().SetActive(active);
}

void SetText(ui::Text* label, std::string text) {
    if (label)
        label->text = std::move(text);
}

// Plays "animation" once on track 0 of the effect; false when it cannot play.
bool PlayEffect(SkeletonAnimation& effect) {
    // A null entry counts as failure. Callers then hide the effect themselves, since no completion
    // event would come to do it.
    return effect.state().SetAnimation(0, GamePlayScene::kEffectAnimation, false) != nullptr;
}

}  // namespace

void GamePlayScene::Awake() {
    // Returning here leaves m_subscribed false, which also keeps Start from initialising the
    // controller and OnDestroy from touching the tweens.
    if (!MainController::ConfigLoaded())
        return;
    if (m_panelBoostItems)
        m_panelBoostItems->Init();
    Subscribe();
    m_ready = false;
    // The world anchor is preferred over the icon itself. Both targets are static, so each new
    // scene has to replace what the last one left.
    keyTarget = m_keyAnchor ? &m_keyAnchor->gameObject() : m_keyTarget;
    m_keyQuantity = 0;
    if (ui::RectTransform* notice = RectOf(m_noVideoAds))
        m_startPosNoVideo = {notice->anchoredPosition.x, notice->anchoredPosition.y, 0};
    // Both positions of the skip button are derived from this rest x, so repeated shows and hides
    // do not drift.
    if (ui::RectTransform* button = RectOf(m_buttonSkipLevel))
        m_startXButtonSkipLevel = button->anchoredPosition.x;
}

// Init waits for Start, after Awake has registered the handlers, so that an event it raises finds
// them.
void GamePlayScene::Start() {
    if (m_subscribed)
        GameController::Init();
}

void GamePlayScene::OnDestroy() {
    if (!m_subscribed)
        return;
    // Ends a slide still running on the button, under the same key that OnShowSkipLevel uses.
    if (ui::RectTransform* button = RectOf(m_buttonSkipLevel))
        Engine::Current().System<TweenManager>().Kill(button);
}

void GamePlayScene::Subscribe() {
    Listen(GameController::initUIEvent, this, &GamePlayScene::InitUI);
    Listen(GameController::updatePointEvent, this, &GamePlayScene::OnUpdatePoint);
    Listen(GameController::updateHealthEvent, this, &GamePlayScene::OnUpdateHealth);
    Listen(GameController::updateTargetEvent, this, &GamePlayScene::OnTargetUpdate);
    Listen(GameController::keyPickupEvent, this, &GamePlayScene::OnActiveKey);
    Listen(GameController::levelLoadedEvent, this, &GamePlayScene::OnReady);
    Listen(GameController::reviveEvent, this, &GamePlayScene::OnShowRevive);
    Listen(GameController::activeBossEvent, this, &GamePlayScene::OnActiveBoss);
    Listen(GameController::updateTreasureKeyEvent, this, &GamePlayScene::OnUpdateTreasureKey);
    Listen(GameController::showSkipLevelEvent, this, &GamePlayScene::OnShowSkipLevel);
    Listen(GameController::finishEvent, this, &GamePlayScene::OnFinish);
    Listen(MainController::updateHeartEvent, this, &GamePlayScene::OnUpdateHeart);
    Listen(MainController::noVideoRewardEvent, this, &GamePlayScene::OnNoVideoAds);
    Listen(MainController::changeSkinEvent, this, &GamePlayScene::OnChangeSkin);
    // The end of the pickup effect is what reveals the key icon. Without an effect, OnActiveKey
    // shows it directly.
    if (m_effectKey)
        Listen(m_effectKey->state().completeEvent, this, &GamePlayScene::ActiveKey);
    m_subscribed = true;
}

// Target progress.

void GamePlayScene::InitUI(int maxPoint) {
    // Kept as the denominator for every later OnUpdatePoint.
    m_maxPoint = maxPoint;
    SetText(m_textPoint, fmt::format("0/{}", maxPoint));
    if (m_sliderPoint)
        m_sliderPoint->SetValue(0);
    SetActive(m_keyTarget, false);
    SetActive(m_effectKey, false);
    SetActive(m_textKey, false);
    ShowAvatar(MainModel::currentSkin);
}

void GamePlayScene::OnUpdatePoint(int remainPoint) {
    // On a boss level the argument counts up instead of down. With a maximum of 10 and an argument
    // of 3, a normal level shows 7/10 and a boss level 3/10.
    const int remain = m_bossLevel ? m_maxPoint - remainPoint : remainPoint;
    // The label stops at zero when more remains than the maximum: 12 left of 10 shows 0/10.
    const int shown = std::max(m_maxPoint - remain, 0);
    SetText(m_textPoint, fmt::format("{}/{}", shown, m_maxPoint));
    // A zero maximum would divide by zero below; the label is already set by then.
    if (!m_sliderPoint || m_maxPoint == 0)
        return;
    ui::Slider* slider = m_sliderPoint;
    const float end = static_cast<float>(m_maxPoint - remain) / static_cast<float>(m_maxPoint);
    // Starts from the slider's current value, so an update during a slide carries on from where
    // the bar stands. The link ties the tween to the object whose raw pointer the lambdas hold.
    Tweens::To([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
               end, kPointSeconds)
        .SetLink(slider->gameObject());
}

void GamePlayScene::OnTargetUpdate(TargetType type) {
    // Whichever of this handler and OnActiveBoss ran last decides how OnUpdatePoint reads its
    // argument.
    m_bossLevel = false;
    SetActive(m_starTarget, false);
    SetActive(m_ballTarget, false);
    // Any type other than Ball uses the star icon.
    ui::Image* icon = type == TargetType::Ball ? m_ballTarget : m_starTarget;
    SetActive(icon, true);
    if (m_pointAnchor && icon) {
        // With an anchor, points fly to a world object that follows the icon; without one they get
        // the icon's own object, or null if there is no icon.
        m_pointAnchor->target = &icon->rectTransform();
        pointTarget = &m_pointAnchor->gameObject();
    } else {
        pointTarget = icon ? &icon->gameObject() : nullptr;
    }
}

void GamePlayScene::OnActiveBoss(const Sprite* avatar, bool activeItem) {
    m_bossLevel = true;
    // The boss portrait takes over the star icon's place. Without an avatar the star keeps its
    // present sprite.
    if (m_starTarget) {
        SetActive(m_starTarget, true);
        if (avatar) {
            // A copy: the portrait outlives the boss that raised it.
            m_starTarget->sprite = std::make_shared<const Sprite>(*avatar);
            m_starTarget->SetNativeSize();
        }
    }
    SetActive(m_ballTarget, false);
    SetActive(m_panelBoostItems, activeItem);
}

// Health, hearts and the skin.

void GamePlayScene::OnUpdateHealth(float percent) {
    // Written straight to the fill, with no scaling or clamping here.
    if (m_healthProgress)
        m_healthProgress->fillAmount = percent;
}

void GamePlayScene::OnUpdateHeart(int value) {
    SetText(m_textHeart, std::to_string(value));
}

void GamePlayScene::OnChangeSkin(int, int skin) {
    ShowAvatar(skin);
}

void GamePlayScene::ShowAvatar(int skin) {
    if (m_avatar && GameAssetManager::api)
        GameAssetManager::api->GetAvatar(skin, *m_avatar, true);
}

// Door keys.

void GamePlayScene::OnActiveKey(int count) {
    // An equal count is treated as a pickup too. Going from 2 to 3 plays the effect first, while
    // going from 3 to 2 updates the icon at once.
    const bool pickedUp = count >= m_keyQuantity;
    // Stored before the early return because ActiveKey reads it when the effect ends.
    m_keyQuantity = count;
    if (pickedUp && m_effectKey) {
        // The icon shows once the effect has played (ActiveKey).
        SetActive(m_effectKey, true);
        if (PlayEffect(*m_effectKey))
            return;
        SetActive(m_effectKey, false);
    }
    ShowKeys(count);
}

// Shows the latest stored count, which may have changed since the effect began.
void GamePlayScene::ActiveKey(const TrackEntry&) {
    SetActive(m_effectKey, false);
    ShowKeys(m_keyQuantity);
}

// One key shows the icon alone; the label appears from two on, as "X2".
void GamePlayScene::ShowKeys(int count) {
    SetActive(m_keyTarget, count > 0);
    SetActive(m_textKey, count > 1);
    SetText(m_textKey, fmt::format("X{}", count));
}

// Treasure keys.

void GamePlayScene::OnUpdateTreasureKey(int value) {
    if (!m_objectTreasureKeys)
        return;
    const Transform& holder = m_objectTreasureKeys->transform();
    const Transform* keys = holder.Find("keys");
    if (!keys)
        return;
    const Transform* lastFilled = nullptr;
    const auto& slots = keys->children();
    // With a value of 2 and three slots, slots 0 and 1 get the filled sprite, slot 2 the empty
    // one, and slot 1 becomes lastFilled. A value above the slot count fills them all.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const bool filled = i < value;
        if (auto* image = slots[i]->gameObject().GetComponent<ui::Image>())
            image->sprite = m_spriteKeys[filled ? 0 : 1];
        if (filled)
            lastFilled = slots[i];
    }
    Transform* effectNode = holder.Find("effect");
    auto* effect =
        effectNode ? effectNode->gameObject().GetComponent<SkeletonAnimation>() : nullptr;
    // With no key held there is no slot to celebrate, so only the sprites change.
    if (!lastFilled || !effect)
        return;
    // The slot and the effect have different parents, so the position goes through screen space.
    if (auto* slot = lastFilled->gameObject().GetComponent<ui::RectTransform>())
        PlaceAt(ui::RectTransform::Of(effectNode->gameObject()), ScreenCentre(*slot));
    effectNode->gameObject().SetActive(true);
    // The listener is added once; adding it on each update would pile up duplicate calls.
    if (!m_treasureEffectSubscribed) {
        effect->state().completeEvent.Add(this, &GamePlayScene::OnTreasureEffectComplete);
        m_treasureEffectSubscribed = true;
    }
    if (!PlayEffect(*effect))
        effectNode->gameObject().SetActive(false);
}

// Needs no null test on the holder, because it is subscribed only after OnUpdateTreasureKey has
// passed that test.
void GamePlayScene::OnTreasureEffectComplete(const TrackEntry&) {
    if (Transform* effect = m_objectTreasureKeys->transform().Find("effect"))
        effect->gameObject().SetActive(false);
}

// Skip button and no-video notice.

void GamePlayScene::OnShowSkipLevel(bool active) {
    ui::RectTransform* button = RectOf(m_buttonSkipLevel);
    // After the finish, requests to show the button are refused but hiding still works.
    if (!button || (active && m_finished))
        return;
    // Stops the previous slide first, or two tweens would write the same x.
    Engine::Current().System<TweenManager>().Kill(button);
    // With a rest x of 600 the button is shown at 100 and hidden at 600.
    const float x = active ? m_startXButtonSkipLevel - kSkipSlide : m_startXButtonSkipLevel;
    MoveAnchored(*button, &Vector2::x, x, kSkipSeconds);
}

void GamePlayScene::OnFinish(Vector2) {
    OnShowSkipLevel(false);
    m_finished = true;
}

void GamePlayScene::OnNoVideoAds() {
    // Passes the rest position stored in Awake, not the current one, which may belong to a slide
    // in progress.
    if (m_noVideoAds)
        SlideNotice(*m_noVideoAds, m_startPosNoVideo.xy(), kNoVideoDrop, kNoVideoMoveSeconds,
                    kNoVideoShowSeconds);
}

// Revive.

void GamePlayScene::OnShowRevive(int time) {
    if (!m_panelRivive)
        return;
    m_panelRivive->gameObject().SetActive(true);
    m_panelRivive->SetTime(time);
}

// Opening.

void GamePlayScene::OnReady() {
    ShowMask();
}

// Needs an object with the player tag. Without one the sequence does not run, so m_ready stays
// false and Ready is not called.
void GamePlayScene::ShowMask() {
    const auto players = gameObject().scene().FindGameObjectsWithTag(GameConstant::TAG_PLAYER);
    if (players.empty())
        return;
    m_player = players.front();
    // The hole is closed and placed before the mask appears, so no stale size or position is seen.
    SetHoleSize(0);
    CentreHoleOnBall();
    SetActive(m_maskObject, true);
    auto setSize = [this](float size) { SetHoleSize(std::round(size)); };
    // Opens to 256 in 1 s, holds for 0.5 s, widens to 3000 in 0.5 s, then calls OpeningDone after
    // 2 s in all. The link matters because the lambdas capture this scene.
    Tweens::NewSequence()
        .Append(Tweens::To(0.0f, static_cast<float>(kMaskOpenSize), kMaskOpenSeconds, setSize)
                    .SetEase(Ease::InQuart))
        .AppendInterval(kMaskHoldSeconds)
        .Append(Tweens::To(static_cast<float>(kMaskOpenSize), static_cast<float>(kMaskFullSize),
                           kMaskWidenSeconds, setSize)
                    .SetEase(Ease::InQuart))
        .AppendCallback([this] { OpeningDone(); })
        .SetLink(gameObject());
}

void GamePlayScene::OpeningDone() {
    SoundManager::PlaySound(WorldMusic(MainModel::levelWorld), true, true);
    SetActive(m_maskObject, false);
    // Set before Ready, so code that call reaches already sees ready() as true.
    m_ready = true;
    GameController::Ready();
}

void GamePlayScene::SetHoleSize(float size) {
    if (m_mask)
        m_mask->sizeDelta = {size, size};
}

void GamePlayScene::CentreHoleOnBall() {
    GameObject* ball = m_player.get();
    const Camera2D* camera = Camera2D::main();
    if (ball && camera && m_mask)
        PlaceAt(*m_mask, camera->WorldToScreenPoint(ball->transform().position().xy()));
}

// Every frame.

void GamePlayScene::Update() {
    // Repeated each frame because the ball or the camera may move while the iris is open.
    if (m_player && !m_ready)
        CentreHoleOnBall();
    CheckInternet();
    // Escape and a gamepad's start pause once the iris is open (as the pause button does),
    // unless a panel already took them to back out.
    const Input& input = Engine::Current().System<Input>();
    const bool pause = input.GetKeyDown(Key::Escape) || input.GetButtonDown(PadButton::Start);
    // An open pause panel is left alone, so a second press does not repeat the click sound.
    if (m_ready && pause && !(m_panelPause && m_panelPause->activeSelf()) &&
        !ui::FocusNavigator::ActiveThisFrame())
        ShowPanelPauseOnclick();
}

void GamePlayScene::CheckInternet() {
    if (!MainModel::IsShowNoInternetGame())
        return;
    const bool online = Network::IsReachable();
    // Written on every call while the check applies, so a time scale set elsewhere lasts only
    // until the next frame. When the check does not apply, the scale is left untouched.
    Time::SetTimeScale(online ? 1 : 0);
    SetActive(m_popupNoInternet, !online);
}

// Buttons.

void GamePlayScene::ShowPanelPauseOnclick() {
    SoundManager::PlayClick();
    SetActive(m_panelPause, true);
}

void GamePlayScene::RestartOnclick() {
    SoundManager::PlayClick();
    HudActions::ReplayLevel();
}

void GamePlayScene::SkipLevelOnclick() {
    SoundManager::PlayClick();
    HudActions::SkipLevelByVideo();
}

}  // namespace bopli
