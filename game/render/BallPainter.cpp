/*
 * Paints a ball in the world and lets its eyes trail its motion. The update refreshes the bounds
 * and eases the stored gaze towards the direction of motion; painting then reads that gaze
 * together with the current pose, skin and rotation. Radius and skin are resolved on each use, so
 * later changes to the object take effect.
 */
#include "game/render/BallPainter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/render/AnimationPose.h"
#include "game/render/BallArt.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr float kDefaultRadius = 0.5f;
constexpr float kGazeSpeed = 8;  // how quickly the eyes turn to a new direction, per second
}  // namespace

BallPainter::BallPainter() {
    SetSorting(SortingLayers::Player, 0);
}

float BallPainter::radius() const {
    if (m_radius > 0)
        return m_radius;
    const auto* circle = gameObject().GetComponent<CircleCollider2D>();
    return circle ? circle->radius() : kDefaultRadius;
}

int BallPainter::skin() const {
    if (m_skin > 0)
        return m_skin;
    return SkinNumber(AnimationPose::Of(gameObject()).skin, 1);
}

void BallPainter::Start() {
    RefreshBounds();
}

void BallPainter::Update() {
    RefreshBounds();
    const Vector2 motion = Motion();
    // Full deflection comes at 8 units per second sideways and 12 vertically: a sideways speed of
    // 4 gives 0.5.
    const Vector2 target{std::clamp(motion.x / 8, -1.0f, 1.0f),
                         std::clamp(motion.y / 12, -1.0f, 1.0f)};
    // Capped at 1 so that a frame longer than 0.125 s lands on the target instead of overshooting
    // it.
    const float step = std::min(1.0f, Time::deltaTime() * kGazeSpeed);
    m_gaze = m_gaze + (target - m_gaze) * step;
}

void BallPainter::Fields(FieldVisitor& v) {
    ShapeRenderer::Fields(v);
    v.Field("m_radius", m_radius);
    v.Field("m_skin", m_skin);
}

void BallPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    const BallLook look = BallPortrait::LookOf(skin());
    const auto expression = BallExpression::For(pose.name, pose.trackTime, look.face, m_gaze);
    const float roll = transform().rotation();
    // The object's frame turns with the body; the drawing is upright and rolls the pattern.
    list.PushTransform(Affine2::TRS({}, -roll, {1, 1}));
    BallArt::Draw(list, look, radius(), roll, expression);
    list.PopTransform();
}

void BallPainter::RefreshBounds() {
    const float reach = radius() * BallArt::kReach;
    SetLocalBounds({-reach, -reach, 2 * reach, 2 * reach});
}

// World velocity: the body's, or the object's own movement since the last frame.
Vector2 BallPainter::Motion() {
    const Vector2 position = transform().position().xy();
    Vector2 motion;
    // A body on the object or an ancestor wins. Otherwise the first call has no earlier position
    // to compare with, and a zero frame time cannot be divided by.
    if (const auto* body = gameObject().GetComponentInParent<Rigidbody2D>()) {
        motion = body->velocity();
    } else if (m_tracking && Time::deltaTime() > 0) {
        motion = (position - m_lastPosition) / Time::deltaTime();
    }
    // Stored even when a body gave the velocity. Call this once per frame: a second call would
    // measure no movement.
    m_lastPosition = position;
    m_tracking = true;
    return motion;
}

}  // namespace bopli
