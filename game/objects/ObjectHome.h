#pragma once

#include <string>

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
// (ObjectHomeChild); one second after opening its hit box takes the ball to the finish. While
// the target is not met it is shut: the ball bumping into it (ObjectHomeDoorChild) shows for a
// while, over it, how much is missing ("3 stars missing").
class ObjectHome : public Component {
public:
    static constexpr const char* kAnimationOpen = "open";
    static constexpr const char* kAnimationOpen2 = "open2";
    static constexpr float kHitBoxDelay = 1;
    static constexpr float kShutLabelSeconds = 2;

    // What a shut home says: "1 star missing", "3 stars missing", "1 ball to rescue", ...
    static std::string ShutLabel(int missing, TargetType target);

    // The ball entered (true) or left (false) a home's approach area.
    static inline Event<bool> areaEvent;

    // Set by the prefab.
    ui::Text* m_textStar = nullptr;
    BoxCollider2D* m_hitBox = nullptr;
    SkeletonAnimation* m_animation = nullptr;
    GameObject* m_finishPoint = nullptr;
    GameObject* m_starIcon = nullptr;
    GameObject* m_ballIcon = nullptr;
    ui::Text* m_textShut = nullptr;  // the label over the home, hidden until a bump

    bool m_stop = false;
    bool m_complete = false;
    bool m_area = false;
    bool m_opened = false;
    ObjectRef m_soundWheel;
    int m_remaining = 0;                     // the count last reported
    TargetType m_target = TargetType::Star;  // the target last announced
    bool m_boss = false;                     // a boss fight opens it

    // Shut: the level's target is not met yet.
    bool shut() const { return !m_complete; }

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
    // The ball bumped into the home.
    void OnBump();

private:
    Routine WaitingActiveDoor();
    Routine HideShutLabel();

    RoutineId m_hideShutLabel = 0;
};

}  // namespace bopli
