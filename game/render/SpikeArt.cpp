/*
 * Builds steel spikes from a base and a tip, so they can point in any direction. Row spaces them
 * evenly and leaves the shape to Spike.
 */
#include "game/render/SpikeArt.h"

#include "game/render/ArtStyle.h"

namespace bopli {

namespace {
constexpr Color kSteelDark = Color::Hex(0x7D8CA3);
}  // namespace

void SpikeArt::Spike(DrawList& list, Vector2 base, float width, Vector2 tip) {
    const Vector2 along = (tip - base).Normalized();
    // Half the width, to the right of the direction base → tip; the shine lies on the left, the
    // dark line on the right.
    const Vector2 side{along.y * width / 2, -along.x * width / 2};
    const Vector2 spike[] = {base + side, tip, base - side};
    art::Shape(list, art::RoundCorners(spike, 0.02f, 2), art::kSteel, false);
    const Vector2 shine[] = {base - side * 0.6f, tip - along * 0.08f, base - side * 0.1f};
    list.FillPolygon(shine, art::kWhite.WithAlpha(0.55f));
    list.StrokeLine(base + side * 0.4f, tip - along * 0.12f, 0.025f, kSteelDark);
}

void SpikeArt::Row(DrawList& list, Vector2 a, Vector2 b, int count, float height) {
    const Vector2 step = (b - a) / static_cast<float>(count);
    const Vector2 up = Vector2{a.y - b.y, b.x - a.x}.Normalized() * height;
    for (int i = 0; i < count; ++i) {
        // Half a step in from the end: from (0, 0) to (1, 0) with 2 spikes, the bases are at x =
        // 0.25 and 0.75, each 0.475 wide.
        const Vector2 base = a + step * (i + 0.5f);
        Spike(list, base, step.Length() * 0.95f, base + up);
    }
}

}  // namespace bopli
