/*
 * Paints the snowy backdrop from back to front: sky, sun, peaks with white caps, pines, near hills
 * and falling flakes. The ridge points that DrawLayer returns for the peaks feed DrawSnowCaps, so
 * the caps follow the very outline that was drawn. Shapes and flakes come from hashes, the clock
 * and the camera, with no state kept between frames.
 */
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "game/render/ArtStyle.h"
#include "game/render/WorldBackdrops.h"
#include "game/render/WorldPalette.h"

namespace bopli::backdrop {

namespace {

constexpr Color kSnowSun = Color::Hex(0xFFFFFF, 0.75f);
constexpr Color kSnowCap = Color::Hex(0xFFFFFF);
constexpr Color kSnowHalo = Color::Hex(0xFFFFFF, 0.14f);
constexpr Color kBackdropPine = Color::Hex(0x3E6B69);
constexpr Color kBackdropPineSnow = Color::Hex(0xF4F8FC);
constexpr Color kFlake = Color::Hex(0xFFFFFF, 0.85f);
constexpr int kFlakes = 48;
constexpr float kPinePeriod = 2.6f;

// Jagged peaks: a ridge rising to a peak of its own height in every period.
float Peaks(const Layer& layer, float u) {
    // Floor, unlike a plain cast, rounds down for negative u as well, so f stays within 0 to 1
    // left of the origin.
    const float cell = std::floor(u / layer.period);
    const int site = static_cast<int>(cell);
    const float f = u / layer.period - cell;
    // For a hash from 0 to 1 the tip lies between 0.3 and 0.7, so neither division below can be by
    // zero.
    const float tip = 0.3f + 0.4f * art::Hash(site, 41);
    const float height = 0.5f + 0.5f * art::Hash(site, 42);
    const float rise = f < tip ? f / tip : (1 - f) / (1 - tip);
    const float notch = 0.06f * std::sin(u * 5.3f + layer.seed);
    // The rise is 0 at both ends of a cell, so neighbouring peaks meet at -0.4 of the amplitude
    // whatever their heights. The notch runs on u rather than f, so it does not jump there either.
    return layer.amplitude * (-0.4f + (height + 0.4f) * rise + notch);
}

float SnowLine(float base, float x) {
    return base + 0.18f * std::sin(x * 3.3f) + 0.1f * std::sin(x * 7.9f);
}

// White over every stretch of the ridge above a wavy snow line: each cap runs along the ridge
// from where it crosses the line to where it crosses back, then back along the line.
void DrawSnowCaps(DrawList& list, const std::vector<Vector2>& ridge, float snowLine) {
    // The open cap: its ridge points, and the snow line points beneath them, both in ridge order.
    // Flushing appends the line reversed to close the polygon.
    std::vector<Vector2> top, line;
    auto flush = [&] {
        if (top.size() >= 2) {
            top.insert(top.end(), line.rbegin(), line.rend());
            list.FillPolygon(top, kSnowCap);
        }
        top.clear();
        line.clear();
    };
    for (std::size_t i = 0; i < ridge.size(); ++i) {
        const Vector2 p = ridge[i];
        const float above = p.y - SnowLine(snowLine, p.x);
        if (i > 0) {
            const Vector2 q = ridge[i - 1];
            const float before = q.y - SnowLine(snowLine, q.x);
            if ((before > 0) != (above > 0)) {  // crosses the line between q and p
                // Linear interpolation: 0.3 above at q and 0.1 below at p gives 0.3 / 0.4, three
                // quarters of the way to p. The signs differ here, so the divisor is not zero.
                const Vector2 cross = q + (p - q) * (before / (before - above));
                top.push_back(cross);
                // A downward crossing ends the cap; an upward one has just begun it.
                if (above <= 0)
                    flush();
            }
        }
        if (above > 0) {
            top.push_back(p);
            line.push_back({p.x, SnowLine(snowLine, p.x)});
        }
    }
    // Closes a cap still open where the ridge ends.
    flush();
}

void DrawBackdropPine(DrawList& list, Vector2 foot, float height) {
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start 0.28 of the height apart but are 0.42 tall, so they overlap; the top one
        // ends at 1.13 times `height`.
        const float y = foot.y + height * (0.15f + 0.28f * tier);
        const float w = height * (0.42f - 0.1f * tier);
        const Vector2 tree[] = {{foot.x - w, y}, {foot.x + w, y}, {foot.x, y + height * 0.42f}};
        list.FillPolygon(tree, kBackdropPine);
        // At 0.23 of the tier's 0.42 its sides have narrowed to about 0.45 of w, so the cap's
        // corners lie on them.
        const Vector2 cap[] = {{foot.x - w * 0.45f, y + height * 0.23f},
                               {foot.x + w * 0.45f, y + height * 0.23f},
                               {foot.x, y + height * 0.42f}};
        list.FillPolygon(cap, kBackdropPineSnow);
    }
}

void DrawFlakes(DrawList& list, const View& view) {
    const float t = Time::time();
    // The extra unit gives half a unit of margin on each side, so flakes wrap out of sight.
    const float width = view.rect.width + 1, height = view.rect.height + 1;
    for (int i = 0; i < kFlakes; ++i) {
        const float speed = 0.5f + 0.5f * art::Hash(i, 45);
        const float fall = std::fmod(t * speed + art::Hash(i, 46) * height, height);
        const float drift =
            art::Hash(i, 47) * width - view.cameraWorld.x * 0.3f + 0.3f * std::sin(t * 0.8f + i);
        // The floor wraps negative drift too, as when the camera has moved far right: with a width
        // of 17, -1 becomes 16.
        const float x = view.left() - 0.5f + (drift - width * std::floor(drift / width));
        const float y = view.top() + 0.5f - fall;
        list.FillCircle({x, y}, 0.025f + 0.035f * art::Hash(i, 48), kFlake);
    }
}

}  // namespace

void PaintSnow(DrawList& list, const View& view) {
    const WorldPalette& palette = PaletteOf(World::Snow);
    FillView(list, view, palette.skyTop, view.centre.y + kHalf, palette.skyLow,
             view.centre.y - 0.3f * kHalf);

    const Vector2 sun{view.centre.x - view.rect.width * 0.12f, view.centre.y + 0.5f * kHalf};
    Glow(list, sun, 1.2f, kSnowHalo, 2);
    list.FillCircle(sun, 0.5f, kSnowSun);

    // Flat blue-grey peaks under white caps (flat fills are cheaper than gradients).
    const Color rock = Color::Mix(palette.farTop, palette.farBottom, 0.45f);
    const Layer peaks{-0.1f * kHalf, 1.9f, 0.1f, 3.1f, 3.4f, rock, rock};
    // The line sits 0.45 of the amplitude above the baseline and waves by up to 0.28, so a low
    // peak can stay bare.
    DrawSnowCaps(list, DrawLayer(list, view, peaks, Peaks),
                 view.centre.y + peaks.baseline + 0.45f * peaks.amplitude);
    // The near hills, mostly behind the ground, in one colour too.
    const Color snow = Color::Mix(palette.nearTop, palette.nearBottom, 0.4f);
    const Layer hills{-0.45f * kHalf, 0.5f, 0.28f, 4.4f, 0, snow, snow};
    // Pines use the hills' parallax to move with them, and are drawn first so that the hills hide
    // their feet, sunk 0.15 below the ridge.
    ForEachSite(
        view, view.cameraWorld.x * hills.parallax, kPinePeriod, 1,
        [&](int k, float x) {
            const float ground =
                view.centre.y + hills.baseline + Hills(hills, LayerU(view, hills, x)) - 0.15f;
            DrawBackdropPine(list, {x, ground}, 0.9f + 0.5f * art::Hash(k, 44));
        },
        [](int k) { return 0.8f * art::Hash(k, 43); });
    DrawLayer(list, view, hills, Hills);
    DrawFlakes(list, view);
}

}  // namespace bopli::backdrop
