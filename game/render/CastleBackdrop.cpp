/*
 * Paints the castle background at dusk from back to front: a two-part sky, twinkling stars, the
 * moon, a wall with towers, turning gears with chimneys, and hills; later parts cover earlier
 * ones. Sky, stars and moon stay put in the view, while wall and gears shift by their own share of
 * the camera's x. Irregular sizes and places come from hashes of an index, so shapes don't jump
 * between frames; time drives only the twinkling and the turning.
 */
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "game/render/ArtStyle.h"
#include "game/render/WorldBackdrops.h"
#include "game/render/WorldPalette.h"

namespace bopli::backdrop {

namespace {

constexpr Color kDuskMiddle = Color::Hex(0xC8648A);
constexpr Color kMoon = Color::Hex(0xFFEBC9);
constexpr Color kMoonHalo = Color::Hex(0xFFD9B0, 0.12f);
constexpr Color kStarLight = Color::Hex(0xFFF6E0);
constexpr Color kWindow = Color::Hex(0xFFC56B, 0.9f);
constexpr Color kGearHole = Color::Hex(0x4A3A66);
constexpr int kSkyStars = 22;
constexpr float kWallParallax = 0.1f;
constexpr float kMerlon = 0.7f;  // one merlon and one gap
constexpr int kTowerEvery = 11;  // merlons between towers
constexpr float kGearParallax = 0.26f;
constexpr float kGearPeriod = 5.5f;
constexpr float kGearTurn = 12;  // degrees per second

void DrawSkyStars(DrawList& list, const View& view) {
    const float t = Time::time();
    for (int i = 0; i < kSkyStars; ++i) {
        const float x = view.left() + view.rect.width * art::Hash(i, 61);
        const float y = view.centre.y + kHalf * (0.25f + 0.7f * art::Hash(i, 62));
        // Opacity swings between 0.1 and 0.8, so a star never goes out completely; adding i keeps
        // the stars out of step.
        const float twinkle = 0.45f + 0.35f * std::sin(t * (1 + art::Hash(i, 63)) + i);
        list.FillCircle({x, y}, 0.025f + 0.03f * art::Hash(i, 64), kStarLight.WithAlpha(twinkle));
    }
}

// The castle's wall along the view: merlons, and every so often a taller tower with lit
// windows.
void DrawWall(DrawList& list, const View& view, const WorldPalette& palette) {
    const float base = view.centre.y - 0.08f * kHalf;
    const float low = view.bottom() - 0.5f;
    const float shift = view.cameraWorld.x * kWallParallax;
    std::vector<Vector2> outline;
    std::vector<Vector2> windows;
    ForEachSite(view, shift, kMerlon, 1.5f, [&](int k, float x) {
        // Rounding down, not toward zero, keeps the places running from 0 to 10 left of the origin
        // too: k = -1 is place 10 of tower -1, where integer division would give place -1 of tower
        // 0.
        const int tower = static_cast<int>(std::floor(static_cast<float>(k) / kTowerEvery));
        const int place = k - tower * kTowerEvery;
        const bool inTower = place < 3 && art::Hash(tower, 65) < 0.75f;
        // The three merlons of a tower hash the same number and get exactly equal tops, which the
        // comparison below relies on.
        const float top = base + (inTower ? 1.2f + 0.8f * art::Hash(tower, 66) : 0);
        if (!outline.empty() && outline.back().y != top)
            outline.push_back({x, outline.back().y});  // a tower's side, upright
        // One merlon, 0.385 wide and 0.3 high, then open wall until the next site 0.7 further on.
        // Sites must come in order of rising x, or the outline would cross itself.
        outline.push_back({x, top});
        outline.push_back({x, top + 0.3f});
        outline.push_back({x + kMerlon * 0.55f, top + 0.3f});
        outline.push_back({x + kMerlon * 0.55f, top});
        if (inTower && place == 1)
            windows.push_back({x + kMerlon * 0.28f, top - 0.55f});
    });
    // The back() and front() calls below need at least one point.
    if (outline.empty())
        return;
    // Copied before the two lower corners are added, so the stroke follows only the top edge and
    // not the sides or bottom.
    std::vector<Vector2> ridge = outline;
    outline.push_back({outline.back().x, low});
    outline.push_back({outline.front().x, low});
    art::FillGradient(list, outline, {0, base + 2}, palette.farTop, {0, base - 1.5f * kHalf},
                      palette.farBottom);
    list.StrokePolyline(ridge,
                        {.width = art::kOutline, .color = art::Shade(palette.farBottom, 0.25f)});
    for (Vector2 w : windows) {
        list.FillRect({w.x - 0.12f, w.y - 0.2f, 0.24f, 0.4f}, kWindow);
        // A circle as wide as the window, centred on its top edge, makes a round arch.
        list.FillCircle({w.x, w.y + 0.2f}, 0.12f, kWindow);
    }
}

std::vector<Vector2> GearOutline(Vector2 centre, float radius, float turn) {
    constexpr int kTeeth = 10;
    std::vector<Vector2> points;
    points.reserve(kTeeth * 4);
    for (int i = 0; i < kTeeth; ++i) {
        const float a = (turn + 360.0f * i / kTeeth) * kDegToRad;
        const float step = 2 * kPi / kTeeth;
        // Each pair is a share of the 36 degree step and of the radius: up the flank by 0.18,
        // along the tip to 0.5, down by 0.68, then along the root to the next tooth.
        for (auto [offset, r] : {std::pair{0.0f, 0.82f}, std::pair{0.18f, 1.0f},
                                 std::pair{0.5f, 1.0f}, std::pair{0.68f, 0.82f}}) {
            const float b = a + offset * step;
            points.push_back(centre + Vector2{std::cos(b), std::sin(b)} * (radius * r));
        }
    }
    return points;
}

// Gears and chimneys standing in front of the wall.
void DrawMachinery(DrawList& list, const View& view, const WorldPalette& palette) {
    const float turn = Time::time() * kGearTurn;
    ForEachSite(
        view, view.cameraWorld.x * kGearParallax, kGearPeriod, 2,
        [&](int k, float x) {
            const float radius = 0.8f + 0.6f * art::Hash(k, 68);
            const Vector2 centre{x, view.centre.y - 0.32f * kHalf + 0.8f * art::Hash(k, 69)};
            // Neighbouring gears turn opposite ways; comparing with 0 also works for negative odd
            // k, whose remainder is -1.
            const float spin = (k % 2 == 0 ? turn : -turn) + 40 * art::Hash(k, 70);
            list.FillPolygon(GearOutline(centre, radius, spin), palette.nearTop);
            list.FillCircle(centre, radius * 0.3f, kGearHole);
            list.FillCircle(centre, radius * 0.12f, palette.nearTop);
            if (art::Hash(k, 71) < 0.5f) {
                const float chimney = x + kGearPeriod * 0.45f;
                const float top = view.centre.y - 0.5f * kHalf + 2.2f + 1.2f * art::Hash(k, 72);
                const float foot = view.bottom() - 0.5f;
                list.FillRect({chimney - 0.25f, foot, 0.5f, top - foot}, palette.nearTop);
                list.FillRect({chimney - 0.35f, top, 0.7f, 0.2f}, palette.nearTop);
            }
        },
        [](int k) { return 0.5f * art::Hash(k, 67); });
}

}  // namespace

void PaintCastle(DrawList& list, const View& view) {
    const WorldPalette& palette = PaletteOf(World::Castle);
    // The sky in two bands: violet to rose above the middle, rose to orange below it.
    const Rect& r = view.rect;
    const float middle = view.centre.y + 0.15f * kHalf;
    // Each gradient call takes two colours, so three need two polygons; both have kDuskMiddle at
    // the shared edge, which hides the join.
    const Vector2 high[] = {
        {r.x, middle}, {r.x + r.width, middle}, {r.x + r.width, view.top()}, {r.x, view.top()}};
    art::FillGradient(list, high, {0, view.centre.y + kHalf}, palette.skyTop, {0, middle},
                      kDuskMiddle);
    const Vector2 low[] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, middle}, {r.x, middle}};
    art::FillGradient(list, low, {0, middle}, kDuskMiddle, {0, view.centre.y - 0.3f * kHalf},
                      palette.skyLow);
    DrawSkyStars(list, view);
    const Vector2 moon{view.centre.x + r.width * 0.22f, view.centre.y + 0.45f * kHalf};
    Glow(list, moon, 1.0f, kMoonHalo);
    list.FillCircle(moon, 0.45f, kMoon);

    DrawWall(list, view, palette);
    DrawMachinery(list, view, palette);
    DrawLayer(list, view,
              {-0.75f * kHalf, 0.12f, 0.3f, 3.3f, 0, palette.nearTop, palette.nearBottom}, Hills);
}

}  // namespace bopli::backdrop
