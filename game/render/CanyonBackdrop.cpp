/*
 * Paints the canyon background from back to front: sky, a glowing sun, drifting haze and two rows
 * of mesas, each covering what is behind it. Sky and sun are placed from the view alone and keep
 * their place in it, while the haze shifts with time and a small share of the camera's movement.
 * Mesa supplies the height of both rows as a function of position.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "game/render/ArtStyle.h"
#include "game/render/WorldBackdrops.h"
#include "game/render/WorldPalette.h"

namespace bopli::backdrop {

namespace {

constexpr Color kCanyonSun = Color::Hex(0xFFF3C9);
constexpr Color kCanyonHalo = Color::Hex(0xFFD27A, 0.22f);
constexpr Color kCanyonHaze = Color::Hex(0xFFD9B0, 0.55f);
constexpr float kHazeParallax = 0.04f;
constexpr float kHazeDrift = 0.08f;
constexpr float kHazePeriod = 9;

// Flat-topped mesas with steep sides, one to a period, over low ground.
float Mesa(const Layer& layer, float u) {
    const float cell = std::floor(u / layer.period);
    const int site = static_cast<int>(cell);
    const float f = u / layer.period - cell;  // 0..1 across the period
    const float half = 0.18f + 0.17f * art::Hash(site, 31);
    // Wider mesas get less room to move. With hashes from 0 to 1, the widest half, 0.35, puts the
    // middle between 0.4 and 0.6; adding half a slope, 0.035, the foot stays 0.015 inside the
    // period, so neighbours meet on the ground without a step.
    const float middle = 0.5f + (art::Hash(site, 32) - 0.5f) * (0.9f - 2 * half);
    const float height = 0.45f + 0.55f * art::Hash(site, 33);
    constexpr float kSide = 0.07f;  // of a period, the width of the slope
    const float edge = std::clamp((half - std::fabs(f - middle)) / kSide + 0.5f, 0.0f, 1.0f);
    const float ground = -0.35f + 0.08f * std::sin(u * 1.7f + layer.seed);
    return layer.amplitude * (ground + (height - ground) * edge);
}

}  // namespace

void PaintCanyon(DrawList& list, const View& view) {
    const WorldPalette& palette = PaletteOf(World::Canyon);
    FillView(list, view, palette.skyTop, view.centre.y + kHalf, palette.skyLow,
             view.centre.y - 0.2f * kHalf);

    const Vector2 sun{view.centre.x + view.rect.width * 0.22f, view.centre.y + 0.18f * kHalf};
    Glow(list, sun, 1.4f, kCanyonHalo, 2);
    list.FillCircle(sun, 0.85f, kCanyonSun);

    // Long thin streaks of haze.
    const float shift = view.cameraWorld.x * kHazeParallax + Time::time() * kHazeDrift;
    // Height, length and offset come from hashes of k, so a streak keeps them while shift moves
    // it.
    ForEachSite(
        view, shift, kHazePeriod, 3,
        [&](int k, float x) {
            const float y = view.centre.y + kHalf * (0.5f + 0.3f * art::Hash(k, 35));
            const float length = 1.4f + 1.2f * art::Hash(k, 36);
            list.FillEllipse({x, y}, {length, 0.09f}, kCanyonHaze);
            list.FillEllipse({x + 0.6f * length, y - 0.22f}, {0.6f * length, 0.07f}, kCanyonHaze);
        },
        [](int k) { return 0.7f * art::Hash(k, 34); });

    // The far mesas in one hazy colour (a flat fill is cheaper than a gradient).
    const Color far = Color::Mix(palette.farTop, palette.farBottom, 0.4f);
    DrawLayer(list, view, {-0.12f * kHalf, 1.3f, 0.1f, 2.3f, 4.5f, far, far}, Mesa);
    DrawLayer(list, view,
              {-0.4f * kHalf, 1.6f, 0.25f, 5.7f, 6.5f, palette.nearTop, palette.nearBottom}, Mesa);
}

}  // namespace bopli::backdrop
