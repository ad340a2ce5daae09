/*
 * Draws a cloud platform whose shape is built from overlapping circles fitted to the parent's box
 * collider. Start takes the size from that collider, and Paint reads the current animation pose to
 * decide how large the cloud is, how it shakes and which face it wears. The pose names are
 * compared as plain text, so they have to match the animation's own names.
 */
#include "game/render/CloudPainter.h"

#include <cmath>

#include "engine/core/Affine2.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kPuff = Color::Hex(0xFFFFFF);
constexpr Color kPuffShade = Color::Hex(0xCFE3F7);
constexpr Color kLoaded = Color::Hex(0xB8C4D6);

// How big the cloud is drawn in its animation: 0 gone, 1 whole.
float Presence(const AnimationPose& pose) {
    if (pose.name == "off")
        return 1 - pose.progress;
    if (pose.name == "on")
        return pose.progress;
    // Other poses, the loaded one included, show the whole cloud.
    return 1;
}
}  // namespace

CloudPainter::CloudPainter() {
    SetSorting(SortingLayers::Objects, -5);
}

void CloudPainter::Start() {
    const Transform* parent = transform().parent();
    // The collider sits on the parent, not on this object. With no parent or no collider the
    // default size of 3 by 0.8 stays.
    if (const auto* box = parent ? parent->gameObject().GetComponent<BoxCollider2D>() : nullptr)
        m_size = box->size();
    SetLocalBounds({-m_size.x / 2 - 0.4f, -m_size.y - 0.4f, m_size.x + 0.8f, 2 * m_size.y + 0.8f});
}

void CloudPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    const float presence = Presence(pose);
    if (!pose.shown || presence < 0.02f)
        return;
    const bool loaded = pose.name == "hit";
    // Loaded, the motion is half as large but twenty times as fast, which reads as trembling.
    const float bob =
        loaded ? 0.03f * std::sin(pose.trackTime * 40) : 0.06f * std::sin(pose.trackTime * 2);
    list.PushTransform(Affine2::TRS({0, bob}, 0, {presence, presence}));
    // Puffs along the width: ink rims first, then the white over them, as one shape.
    const int puffs = std::max(2, static_cast<int>(m_size.x / 0.7f));
    const float step = m_size.x / puffs;
    // The radius is more than half the step, so neighbouring puffs overlap even on a wide, flat
    // cloud. At 3 by 0.8 it is 0.496.
    const float radius = std::max(m_size.y * 0.62f, step * 0.62f);
    // Each pass covers all the puffs before the next begins. Finishing one puff at a time would
    // leave ink rims across its neighbours.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < puffs; ++i) {
            const float x = -m_size.x / 2 + step * (i + 0.5f);
            // Odd puffs sit lower and are smaller, which makes the top edge uneven.
            const float lift = (i % 2 ? 0.12f : 0.24f) * m_size.y;
            const float r = radius * (i % 2 ? 0.9f : 1.05f);
            if (pass == 0)
                list.FillCircle({x, lift}, r + art::kOutline, art::kInk);
            else if (pass == 1)
                list.FillCircle({x, lift}, r, loaded ? kLoaded : kPuffShade);
            else
                list.FillCircle({x - 0.05f, lift + 0.07f}, r * 0.85f, kPuff);
        }
    }
    // A sleepy face; wide awake when something stands on it.
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 eye{side * 0.22f, 0.12f};
        if (loaded)
            list.FillEllipse(eye, {0.05f, 0.07f}, art::kInk);
        else
            list.StrokeArc(eye, 0.06f, 200, 140, 0.035f, art::kInk, LineCap::Round);
        list.FillEllipse({side * 0.38f, -0.02f}, {0.07f, 0.04f}, art::kCheek);
    }
    list.StrokeArc({0, 0.02f}, 0.07f, 220, 100, 0.03f, art::kInk, LineCap::Round);
    list.PopTransform();
}

}  // namespace bopli
