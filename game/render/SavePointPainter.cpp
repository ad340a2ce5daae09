/*
 * Draws a save point as either a waving flag or a limp pennant, chosen by m_saved. Both looks
 * share the shadow, pole and stone, and take their motion from the pose's track time, so nothing
 * is stored between frames. The stone comes last, to cover the foot of the pole.
 */
#include "game/render/SavePointPainter.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/render/AnimationPose.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kFlagOn = Color::Hex(0x3FD07A);
constexpr Color kFlagOff = Color::Hex(0xA3AEC2);
constexpr Color kPole = Color::Hex(0xE8EEF6);
constexpr Color kSavePointStone = Color::Hex(0xB3AEC4);

constexpr float kSavePointGround = -1;
constexpr float kPoleX = -0.28f;
constexpr float kPoleTop = 0.92f;

// A flag from the pole, `length` long and `height` tall, its top edge at `top`, rippling
// with `time`.
std::vector<Vector2> Flag(float top, float length, float height, float time) {
    constexpr int kSteps = 10;
    std::vector<Vector2> upper, lower;
    for (int i = 0; i <= kSteps; ++i) {
        const float u = static_cast<float>(i) / kSteps;
        // The factor u makes the ripple grow from 0 at the pole to 0.06 at the free end, so that
        // the cloth stays attached. The same offset on both edges keeps the height constant.
        const float ripple = 0.06f * u * std::sin(u * 6 - time * 10);
        const float x = kPoleX + u * length;
        upper.push_back({x, top + ripple});
        lower.push_back({x, top - height + ripple});
    }
    std::vector<Vector2> flag = lower;
    // The upper edge is added backwards, from the free end to the pole, so that the outline is one
    // loop; in forward order it would cross itself.
    flag.insert(flag.end(), upper.rbegin(), upper.rend());
    return flag;
}

}  // namespace

SavePointPainter::SavePointPainter(bool saved) : m_saved(saved) {
    SetSorting(SortingLayers::Objects, 0);
    // High enough for the twinkles: the topmost is centred at y = 1.27 and grows to 0.12, within
    // the upper limit of 1.5.
    SetLocalBounds({-0.8f, -1.2f, 1.8f, 2.7f});
}

void SavePointPainter::Fields(FieldVisitor& v) {
    ShapeRenderer::Fields(v);
    v.Field("m_saved", m_saved);
}

void SavePointPainter::Paint(DrawList& list, const RenderContext&) {
    const AnimationPose pose = AnimationPose::Of(gameObject());
    if (!pose.shown)
        return;
    const float time = pose.trackTime;
    art::GroundShadow(list, {kPoleX, kSavePointGround}, {0.5f, 0.1f});
    const Vector2 pole[] = {{kPoleX, kSavePointGround + 0.1f}, {kPoleX, kPoleTop}};
    art::Tube(list, pole, 0.1f, kPole);
    if (m_saved) {
        const auto flag = Flag(kPoleTop - 0.05f, 0.8f, 0.5f, time);
        art::Shape(list, flag, kFlagOn);
        // Centred on the flag: 0.4 is half its length, and 0.3 below the pole's top is the middle
        // of a flag that hangs from 0.05 to 0.55 below it.
        const Vector2 emblem{kPoleX + 0.4f, kPoleTop - 0.3f + 0.03f * std::sin(time * 10 - 2.4f)};
        art::Shape(list, art::StarPoints(emblem, 0.14f, 0.065f), art::kGoldLight, false);
        for (int i = 0; i < 3; ++i) {
            // The absolute value keeps the size from going negative, and the shift of 2.1 per
            // twinkle makes them peak at different times.
            const float phase = std::fabs(std::sin(time * 3 + i * 2.1f));
            art::Sparkle(list, Vector2{kPoleX + 0.95f - 0.45f * i, kPoleTop + 0.15f + 0.1f * i},
                         0.12f * phase, art::kGoldLight);
        }
        art::Circle(list, {kPoleX, kPoleTop + 0.04f}, 0.1f, art::kGold);
    } else {
        // A limp pennant halfway up, stirring a little.
        const float sway = 0.03f * std::sin(time * 2);
        // Two corners stay on the pole and just the tip sways, by up to 0.03 either way.
        const Vector2 pennant[] = {{kPoleX, 0.3f}, {kPoleX, -0.2f}, {kPoleX + 0.4f + sway, -0.36f}};
        art::Shape(list, art::RoundCorners(pennant, 0.04f, 3), kFlagOff);
        art::Circle(list, {kPoleX, kPoleTop + 0.04f}, 0.1f, kFlagOff);
    }
    // Centred where the pole begins, at y = -0.9, so that the pole seems to stand in the stone.
    const auto stone = art::EllipsePoints({kPoleX, kSavePointGround + 0.1f}, {0.32f, 0.14f}, 24);
    art::Shape(list, stone, kSavePointStone, false);
}

}  // namespace bopli
