/*
 * Paints the backdrop from back to front: sky, sun, clouds, far hills, near hills. Paint first
 * turns the camera into a View in local units, and each layer places itself from that view's
 * centre, so the scene travels with the camera. Parallax then comes from a shift built on
 * cameraWorld, larger for nearer layers. Nothing is stored between frames: cloud places and hill
 * shapes are recomputed from hashes, sines and the game clock.
 */
#include "game/render/BackgroundPainter.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RectMath.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr float H = BackgroundPainter::kDesignHalfHeight;
constexpr Color kSkyTop = Color::Hex(0x52B8FA);
constexpr Color kSkyHorizon = Color::Hex(0xD8F5FF);
constexpr Color kSun = Color::Hex(0xFFF4B8);
constexpr Color kCloud = Color::Hex(0xFFFFFF);
constexpr Color kCloudShade = Color::Hex(0xD6EAFB);

struct HillLayer {
    float baseline;  // design units below the camera centre
    float amplitude;
    float parallax;  // share of the camera's motion the layer follows
    float seed;
    Color top;
    Color bottom;
};
constexpr HillLayer kFarHills{-0.3f * H,           0.55f, 0.12f, 1.7f, Color::Hex(0xB4E8C4),
                              Color::Hex(0x8ED3AA)};
constexpr HillLayer kNearHills{-0.62f * H,          0.6f, 0.28f, 4.1f, Color::Hex(0x86DB6E),
                               Color::Hex(0x4FA84A)};
constexpr float kCloudParallax = 0.06f;
constexpr float kCloudDrift = 0.12f;  // units per second
constexpr float kCloudPeriod = 7.5f;  // one cloud per this many units

// The view in the painter's local space: its rect and its centre.
struct View {
    Rect rect;
    Vector2 centre;
    Vector2 cameraWorld;  // the camera's world position, divided by the object's scale
};

View LocalView(const DrawList& list, const RenderContext& context) {
    const Affine2 toLocal = list.state().transform.Inverse();
    // With no camera the result is a 16:9 design view around the local origin, with no parallax
    // shift.
    if (!context.camera) {
        constexpr float aspect = 16.0f / 9.0f;
        return {{-H * aspect, -H, 2 * H * aspect, 2 * H}, {}, {}};
    }
    const Vector2 world = context.camera->transform().position().xy();
    const Rect rect = TransformBounds(toLocal, context.camera->WorldBounds(context.screenSize));
    const float scale = list.state().transform.UniformScale();
    // Dividing by the scale turns camera travel into design units, so parallax keeps its
    // proportion under zoom: at scale 2, a camera at x = 10 counts as 5. A near-zero scale counts
    // as 1 to avoid a huge quotient.
    return {rect, toLocal.Apply(world), world / (scale > 1e-6f ? scale : 1)};
}

void DrawSky(DrawList& list, const View& view) {
    const Rect& r = view.rect;
    // Both ends follow the camera's height, and the gradient holds its end colours above the top
    // and below the horizon, however tall the view is.
    const float top = view.centre.y + H, horizon = view.centre.y - 0.35f * H;
    const Vector2 sky[] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    art::FillGradient(list, sky, {0, top}, kSkyTop, {0, horizon}, kSkyHorizon);
}

void DrawSun(DrawList& list, const View& view) {
    const Vector2 at{view.centre.x + view.rect.width * 0.3f, view.centre.y + 0.6f * H};
    // Halo discs of radius 1.08, 0.92 and 0.76 overlap, so the glow thickens towards the sun. The
    // position has no shift, which makes the sun look infinitely far away.
    for (int i = 3; i >= 1; --i)
        list.FillCircle(at, 0.6f + 0.16f * i, kSun.WithAlpha(0.12f));
    list.FillCircle(at, 0.6f, kSun);
}

void DrawCloud(DrawList& list, Vector2 at, float size) {
    const struct {
        Vector2 offset;
        float radius;
    } puffs[] = {{{-0.55f, 0}, 0.36f},
                 {{-0.12f, 0.22f}, 0.5f},
                 {{0.4f, 0.1f}, 0.4f},
                 {{0.78f, -0.05f}, 0.27f}};
    // Shading for the whole cloud goes down before the white puffs; in a single loop, one puff's
    // shade would stain its neighbour.
    for (const auto& puff : puffs)
        list.FillCircle(at + (puff.offset + Vector2{0.03f, -0.07f}) * size, puff.radius * size,
                        kCloudShade);
    for (const auto& puff : puffs)
        list.FillCircle(at + puff.offset * size, puff.radius * size, kCloud);
    list.FillEllipse(at + Vector2{0.1f, -0.12f} * size, Vector2{0.85f, 0.22f} * size, kCloud);
}

void DrawClouds(DrawList& list, const View& view) {
    const float shift = view.cameraWorld.x * kCloudParallax + Time::time() * kCloudDrift;
    const float left = view.rect.x - 2, right = view.rect.x + view.rect.width + 2;
    // Cloud k sits at k * period in a frame that slides by `shift` against the view.
    const float origin = view.centre.x - shift;
    // floor also rounds down for negative cells (-1.2 gives -2, a cast alone -1). Starting at the
    // cell that holds `left` is enough: a cloud sits less than 4.5 into its 7.5 wide cell, so the
    // previous one is at least 3 units further left.
    for (int k = static_cast<int>(std::floor((left - origin) / kCloudPeriod));
         origin + k * kCloudPeriod < right; ++k) {
        // Hashing by k gives a cloud the same offset, height and size for as long as it slides
        // through the view.
        const float x = origin + (k + 0.6f * art::Hash(k, 11)) * kCloudPeriod;
        const float y = view.centre.y + H * (0.45f + 0.35f * art::Hash(k, 12));
        DrawCloud(list, {x, y}, 0.8f + 0.5f * art::Hash(k, 13));
    }
}

float HillHeight(const HillLayer& layer, float u) {
    const float s = layer.seed;
    // The weights add up to 1, so the height stays within plus or minus the amplitude; DrawHills
    // relies on that for its bottom edge.
    return layer.amplitude * (0.6f * std::sin(u * 0.42f + s) + 0.3f * std::sin(u * 0.93f + 2 * s) +
                              0.1f * std::sin(u * 2.1f + 3 * s));
}

void DrawHills(DrawList& list, const View& view, const HillLayer& layer) {
    const float shift = view.cameraWorld.x * layer.parallax;
    const float base = view.centre.y + layer.baseline;
    const float left = view.rect.x - 0.5f, right = view.rect.x + view.rect.width + 0.5f;
    // Lies below both the view and the deepest possible valley, so the closing edge can't cut
    // through the ridge when the camera shows little ground.
    const float bottom = std::min(view.rect.y, base - layer.amplitude) - 0.5f;
    std::vector<Vector2> outline;
    const int steps = std::max(8, static_cast<int>((right - left) / 0.25f));
    for (int i = 0; i <= steps; ++i) {
        const float x = left + (right - left) * i / steps;
        // Sampling by distance from the view's centre plus the shift ties the hills to the camera,
        // except for the layer's parallax share.
        outline.push_back({x, base + HillHeight(layer, x - view.centre.x + shift)});
    }
    // Copied before the two bottom corners are added, so the stroke follows the skyline and not
    // the sides or the bottom.
    std::vector<Vector2> ridge = outline;
    outline.push_back({right, bottom});
    outline.push_back({left, bottom});
    art::FillGradient(list, outline, {0, base + layer.amplitude}, layer.top, {0, base - 1.5f * H},
                      layer.bottom);
    list.StrokePolyline(ridge, {.width = art::kOutline, .color = art::Shade(layer.bottom, 0.2f)});
}

}  // namespace

BackgroundPainter::BackgroundPainter() {
    SetSorting(SortingLayers::Background, 0);
}

void BackgroundPainter::Paint(DrawList& list, const RenderContext& context) {
    const View view = LocalView(list, context);
    DrawSky(list, view);
    DrawSun(list, view);
    DrawClouds(list, view);
    DrawHills(list, view, kFarHills);
    DrawHills(list, view, kNearHills);
}

}  // namespace bopli
