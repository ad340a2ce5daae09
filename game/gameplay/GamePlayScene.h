#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "game/core/TargetType.h"

namespace bopli {

class PanelBoostItems;
class PanelRivive;
class SkeletonAnimation;
class TrackEntry;
class UiWorldAnchor;

namespace ui {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace ui

// The heads-up display of the level scene and the component that starts every level. It shows
// the target progress (stars, rescued balls, or the boss's health), the ball's health, the
// player's hearts, the door keys carried, the level's treasure keys, the worn skin's portrait,
// the skip-level button and the no-video notice; it opens each level with an iris centred on
// the ball and then lets play begin. It owns the pause, revive and boost panels and the
// no-internet block. The references are set by the HUD's builder.
class GamePlayScene : public Component {
public:
    static constexpr const char* kEffectAnimation = "animation";
    static constexpr float kPointSeconds = 0.5f;
    static constexpr int kMaskOpenSize = 256;
    static constexpr int kMaskFullSize = 3000;
    static constexpr float kMaskOpenSeconds = 1;
    static constexpr float kMaskHoldSeconds = 0.5f;
    static constexpr float kMaskWidenSeconds = 0.5f;
    static constexpr float kSkipSlide = 500;
    static constexpr float kSkipSeconds = 1;
    static constexpr float kNoVideoDrop = 400;
    static constexpr float kNoVideoMoveSeconds = 0.5f;
    static constexpr float kNoVideoShowSeconds = 2;

    // The HUD icon collected points fly to: the star or the ball icon, or a world object
    // kept under it (UiWorldAnchor).
    static inline ObjectRef pointTarget;
    // The HUD's key icon, where a door key starts its flight to the door. Without one the key
    // starts where it is.
    static inline ObjectRef keyTarget;

    ui::Image* m_avatar = nullptr;
    ui::Text* m_textPoint = nullptr;
    ui::Slider* m_sliderPoint = nullptr;
    GameObject* m_panelPause = nullptr;
    PanelRivive* m_panelRivive = nullptr;
    GameObject* m_maskObject = nullptr;
    ui::RectTransform* m_mask = nullptr;  // the iris hole, a square whose side is animated
    ui::Image* m_healthProgress = nullptr;
    ui::Image* m_starTarget = nullptr;
    ui::Image* m_ballTarget = nullptr;
    GameObject* m_keyTarget = nullptr;
    // World objects kept under the point and key icons; the targets of level objects.
    UiWorldAnchor* m_pointAnchor = nullptr;
    UiWorldAnchor* m_keyAnchor = nullptr;
    SkeletonAnimation* m_effectKey = nullptr;
    ui::Text* m_textKey = nullptr;
    ui::Text* m_textHeart = nullptr;
    GameObject* m_noVideoAds = nullptr;
    PanelBoostItems* m_panelBoostItems = nullptr;
    GameObject* m_buttonSkipLevel = nullptr;
    // Children "keys" (one image per slot) and "effect" (a skeletal animation).
    GameObject* m_objectTreasureKeys = nullptr;
    std::array<std::shared_ptr<const Sprite>, 2> m_spriteKeys;  // filled, empty
    GameObject* m_popupNoInternet = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Handlers of the hubs' events.
    void InitUI(int maxPoint);
    void OnUpdatePoint(int remainPoint);
    void OnUpdateHealth(float percent);
    void OnTargetUpdate(TargetType type);
    void OnActiveKey(int count);
    void OnReady();
    void OnShowRevive(int time);
    void OnActiveBoss(const Sprite* avatar, bool activeItem);
    void OnUpdateTreasureKey(int value);
    void OnShowSkipLevel(bool active);
    // The level is finished: the skip button leaves, so that the home it glides to is clear.
    void OnFinish(Vector2 finishPoint);
    void OnUpdateHeart(int value);
    void OnNoVideoAds();
    void OnChangeSkin(int oldSkin, int skin);
    void ActiveKey(const TrackEntry& entry);

    void ShowPanelPauseOnclick();
    void RestartOnclick();
    void SkipLevelOnclick();

    bool ready() const { return m_ready; }
    bool bossLevel() const { return m_bossLevel; }
    int keyQuantity() const { return m_keyQuantity; }
    GameObject* player() const { return m_player.get(); }

private:
    void Subscribe();
    void ShowMask();
    void OpeningDone();
    void SetHoleSize(float size);
    void CentreHoleOnBall();
    void ShowKeys(int count);
    void ShowAvatar(int skin);
    void CheckInternet();
    void OnTreasureEffectComplete(const TrackEntry& entry);

    ObjectRef m_player;
    bool m_ready = false;
    int m_keyQuantity = 0;
    int m_maxPoint = 0;
    bool m_bossLevel = false;
    bool m_subscribed = false;
    bool m_treasureEffectSubscribed = false;
    Vector3 m_startPosNoVideo;
    float m_startXButtonSkipLevel = 0;
    bool m_finished = false;
};

}  // namespace bopli
