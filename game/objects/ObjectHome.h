#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "game/core/TargetType.h"

namespace bopli {

class BoxCollider2D;
class SkeletonAnimation;
class TrackEntry;
struct Sprite;
namespace ui {
class Text;
}

// The finish. It opens once the level's target is met and the ball is in its approach area
// (ObjectHomeChild); one second after opening its hit box takes the ball to the finish.
class ObjectHome : public Component {
public:
    static constexpr const char* kAnimationOpen = "open";
    static constexpr const char* kAnimationOpen2 = "open2";
    static constexpr float kHitBoxDelay = 1;

    // The ball entered (true) or left (false) a home's approach area.
    static inline Event<bool> areaEvent;

    // Set by the prefab.
    ui::Text* m_textStar = nullptr;
    BoxCollider2D* m_hitBox = nullptr;
    SkeletonAnimation* m_animation = nullptr;
    GameObject* m_finishPoint = nullptr;
    GameObject* m_starIcon = nullptr;
    GameObject* m_ballIcon = nullptr;

    bool m_stop = false;
    bool m_complete = false;
    bool m_area = false;
    bool m_opened = false;
    ObjectRef m_soundWheel;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void Open();
    void OnArea(bool status);
    void OnStarUpdate(int value);
    void OnTargetUpdate(TargetType type);
    void OnActiveBoss(const Sprite* sprite, bool activeItem);
    // Subscribed to the animation's completions; acts on "open".
    void OnOpenComplete(const TrackEntry& trackEntry);

private:
    Routine WaitingActiveDoor();
};

}  // namespace bopli
