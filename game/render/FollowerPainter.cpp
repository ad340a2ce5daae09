/*
 * Draws a fur ball whose lean, taken from the body's horizontal speed, drives tilt, spikes and
 * gaze together. Without a Rigidbody2D it counts as standing still and stays upright.
 */
#include "game/render/FollowerPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/render/ArtStyle.h"

namespace bopli {

namespace {
constexpr Color kFur = Color::Hex(0xFF9A3C);
constexpr float kFollowerRadius = 0.5f;
}  // namespace

FollowerPainter::FollowerPainter() : MonsterPainter({-0.9f, -0.9f, 1.8f, 1.8f}) {}

void FollowerPainter::PaintBody(DrawList& list, const Look& look) {
    const auto* body = gameObject().GetComponent<Rigidbody2D>();
    const float speed = body ? body->velocity().x : 0;
    // Speed 8 is a full lean: 4 gives 0.5 and a tilt of 4 degrees towards the motion, and anything
    // faster is clamped.
    const float lean = std::clamp(speed / 8, -1.0f, 1.0f);
    const float time = look.pose.trackTime;
    art::GroundShadow(list, {0, -kFollowerRadius}, {0.45f, 0.07f});
    list.PushTransform(Affine2::TRS({0, 0.02f * std::sin(time * 12)}, -lean * 8, {1, 1}));
    // Both directions bristle alike, from 0.07 at rest to 0.12 at full lean.
    const float bristle = 0.07f + 0.05f * std::fabs(lean);
    auto fur =
        art::StarPoints({}, kFollowerRadius + bristle, kFollowerRadius - 0.04f, 22, time * 30);
    art::Shape(list, art::RoundCorners(fur, 0.03f, 2), kFur, true);
    art::Gloss(list, {-0.18f, 0.22f}, {0.12f, 0.06f});
    MonsterFace face = look.face;
    face.gaze = {lean, 0};
    face.Draw(list, {lean * 0.08f, 0.02f}, 0.4f);
    list.PopTransform();
}

}  // namespace bopli
