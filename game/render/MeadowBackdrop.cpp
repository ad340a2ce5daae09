/*
 * Paints the meadow sky for one view, back to front: sky gradient, sun, clouds, then far and near
 * hills, each covering what came before. Nothing is kept between calls. Positions follow from the
 * view, the clock and a hash of each cloud's number, so a cloud keeps its size and height from
 * frame to frame.
 */
#include "engine/core/Time.h"
#include "game/render/ArtStyle.h"
#include "game/render/WorldBackdrops.h"
#include "game/render/WorldPalette.h"

namespace bopli::backdrop {

namespace {

constexpr Color kMeadowSun = Color::Hex(0xFFF4B8);
constexpr Color kMeadowCloud = Color::Hex(0xFFFFFF);
constexpr Color kMeadowCloudShade = Color::Hex(0xD6EAFB);
constexpr float kCloudParallax = 0.06f;
constexpr float kCloudDrift = 0.12f;  // units per second
constexpr float kCloudPeriod = 7.5f;  // one cloud per this many units

}  // namespace

void PaintMeadow(DrawList& list, const View& view) {
    const WorldPalette& palette = PaletteOf(World::Meadow);
    FillView(list, view, palette.skyTop, view.centre.y + kHalf, palette.skyLow,
             view.centre.y - 0.35f * kHalf);

    const Vector2 sun{view.centre.x + view.rect.width * 0.3f, view.centre.y + 0.6f * kHalf};
    // The discs shrink from radius 1.08 to 0.76 and overlap, so the faint glow builds up towards
    // the sun.
    for (int i = 3; i >= 1; --i)
        list.FillCircle(sun, 0.6f + 0.16f * i, kMeadowSun.WithAlpha(0.12f));
    list.FillCircle(sun, 0.6f, kMeadowSun);

    // Camera travel and time add into one shift, so the clouds drift even when the camera rests.
    const float shift = view.cameraWorld.x * kCloudParallax + Time::time() * kCloudDrift;
    ForEachSite(
        view, shift, kCloudPeriod, 2,
        [&](int k, float x) {
            const float y = view.centre.y + kHalf * (0.45f + 0.35f * art::Hash(k, 12));
            DrawCloud(list, {x, y}, 0.8f + 0.5f * art::Hash(k, 13), kMeadowCloud,
                      kMeadowCloudShade);
        },
        [](int k) { return 0.6f * art::Hash(k, 11); });

    DrawLayer(list, view, {-0.3f * kHalf, 0.55f, 0.12f, 1.7f, 0, palette.farTop, palette.farBottom},
              Hills);
    DrawLayer(list, view,
              {-0.62f * kHalf, 0.6f, 0.28f, 4.1f, 0, palette.nearTop, palette.nearBottom}, Hills);
}

}  // namespace bopli::backdrop
