/*
 * Paints the cave world's backdrop from back to front: a sky gradient, a flat far wall with
 * crystals along its ridge, the stalactite ceiling, then a nearer layer of rock. The order of the
 * calls is what gives depth, as later shapes cover earlier ones. Crystals and stalactites stand at
 * numbered sites, and hashes of the site number pick their sizes and colours, so no list of them
 * is kept between frames.
 */
#include <cmath>
#include <vector>

#include "game/render/ArtStyle.h"
#include "game/render/WorldBackdrops.h"
#include "game/render/WorldPalette.h"

namespace bopli::backdrop {

namespace {

constexpr Color kVault = Color::Hex(0x120E19);
constexpr Color kCrystals[] = {Color::Hex(0x5CF0D6), Color::Hex(0xC48CFF)};
constexpr float kCeilingParallax = 0.16f;
constexpr float kSpikePeriod = 0.9f;
constexpr float kCrystalPeriod = 3.7f;

// Craggy rock: sharper than hills.
float Rock(const Layer& layer, float u) {
    // The weights add up to 1, so the height stays between -0.85 and 1.0 times the amplitude: the
    // last term is an absolute value and cannot pull the rock down. Where that term touches zero
    // it makes the sharp creases.
    const float s = layer.seed;
    return layer.amplitude * (0.55f * std::sin(u * 0.5f + s) + 0.3f * std::sin(u * 1.3f + 2 * s) +
                              0.15f * std::fabs(std::sin(u * 3.1f + 3 * s)));
}

// The vault's ceiling with its stalactites, hanging into the top of the view.
void DrawCeiling(DrawList& list, const View& view) {
    const float shift = view.cameraWorld.x * kCeilingParallax;
    const float roof = view.centre.y + 0.72f * kHalf;
    const float above = view.top() + 0.5f;
    std::vector<Vector2> outline;
    ForEachSite(view, shift, kSpikePeriod, 1, [&](int k, float x) {
        // Each site adds a root and, half a period on, a tip; the next site's root closes the
        // spike. Multiplying two hashes favours short spikes: 0.5 and 0.5 give 0.3 + 1.4 * 0.25 =
        // 0.65.
        const float length = 0.3f + 1.4f * art::Hash(k, 51) * art::Hash(k, 52);
        outline.push_back({x, roof + 0.15f * art::Hash(k, 53)});
        outline.push_back({x + kSpikePeriod * 0.5f, roof - length});
    });
    if (outline.empty())
        return;
    // Copied before the closing corners go in, so the stroke follows the spikes and not the
    // straight edge above the view.
    std::vector<Vector2> ridge = outline;
    outline.push_back({outline.back().x, above});
    outline.push_back({outline.front().x, above});
    list.FillPolygon(outline, kVault);
    list.StrokePolyline(ridge, {.width = art::kOutline, .color = art::Shade(kVault, 0.3f)});
}

// A cluster of glowing crystals standing at a point.
void DrawCrystals(DrawList& list, Vector2 at, float size, Color color) {
    Glow(list, at + Vector2{0, 0.35f * size}, 0.8f * size, color.WithAlpha(0.08f), 1);
    const struct {
        float angle, length, width;
    } shards[] = {{-28, 0.7f, 0.16f}, {8, 1.0f, 0.2f}, {36, 0.6f, 0.14f}};
    for (const auto& shard : shards) {
        // Shard angles lean from the vertical, positive to the right: -28 becomes 118 degrees and
        // 36 becomes 54.
        const float a = (90 - shard.angle) * kDegToRad;
        const Vector2 along{std::cos(a), std::sin(a)}, across{along.y, -along.x};
        const float l = shard.length * size, w = shard.width * size;
        const Vector2 crystal[] = {at - across * w, at + across * w,
                                   at + across * w + along * (l * 0.78f), at + along * l,
                                   at - across * w + along * (l * 0.78f)};
        list.FillPolygon(crystal, color);
        const Vector2 shine[] = {at - across * (w * 0.2f) + along * (l * 0.1f),
                                 at + across * (w * 0.45f) + along * (l * 0.1f),
                                 at + across * (w * 0.45f) + along * (l * 0.75f),
                                 at + along * (l * 0.92f)};
        list.FillPolygon(shine, art::Shade(color, -0.55f));
    }
}

}  // namespace

void PaintCaves(DrawList& list, const View& view) {
    const WorldPalette& palette = PaletteOf(World::Caves);
    FillView(list, view, palette.skyTop, view.centre.y + kHalf, palette.skyLow,
             view.centre.y - 0.4f * kHalf);

    // The far wall in one colour (a flat fill is cheaper than a gradient).
    const Color rock = Color::Mix(palette.farTop, palette.farBottom, 0.4f);
    const Layer wall{-0.05f * kHalf, 1.3f, 0.08f, 1.9f, 0, rock, rock};
    DrawLayer(list, view, wall, Rock);
    // The crystals use the wall's own parallax and Rock height, so they stay on its ridge as the
    // camera moves.
    ForEachSite(
        view, view.cameraWorld.x * wall.parallax, kCrystalPeriod, 1.5f,
        [&](int k, float x) {
            const float y =
                view.centre.y + wall.baseline + Rock(wall, LayerU(view, wall, x)) - 0.12f;
            DrawCrystals(list, {x, y}, 0.5f + 0.4f * art::Hash(k, 56),
                         kCrystals[art::Hash(k, 57) < 0.5f ? 0 : 1]);
        },
        [](int k) { return 0.7f * art::Hash(k, 54); });
    DrawCeiling(list, view);
    DrawLayer(list, view, {-0.64f * kHalf, 0.55f, 0.26f, 6.2f, 0, palette.nearTop, palette.nearTop},
              Rock);
}

}  // namespace bopli::backdrop
