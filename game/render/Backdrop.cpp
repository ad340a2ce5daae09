/*
 * Supplies the building blocks for the backdrops. LocalView expresses the camera's view in the
 * painter's local space, and FillView, LayerU and DrawLayer work from the resulting View.
 * DrawLayer samples a profile across the view through LayerU, fills the ground below it and
 * returns the ridge for further drawing. DrawCloud and Glow need only a position.
 */
#include "game/render/Backdrop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RectMath.h"
#include "game/render/ArtStyle.h"

namespace bopli::backdrop {

View LocalView(const DrawList& list, const RenderContext& context) {
    const Affine2 toLocal = list.state().transform.Inverse();
    if (!context.camera) {
        constexpr float aspect = 16.0f / 9.0f;
        // Without a camera the view is the 16:9 design view around the origin, 15 by 8.4375 units.
        return {{-kHalf * aspect, -kHalf, 2 * kHalf * aspect, 2 * kHalf}, {}, {}};
    }
    const Vector2 world = context.camera->transform().position().xy();
    const Rect rect = TransformBounds(toLocal, context.camera->WorldBounds(context.screenSize));
    const float scale = list.state().transform.UniformScale();
    // The division puts the camera's motion in design units: at scale 2 a camera at x = 10 counts
    // as 5. A scale near zero is replaced by 1 to avoid dividing by it.
    return {rect, toLocal.Apply(world), world / (scale > 1e-6f ? scale : 1)};
}

void FillView(DrawList& list, const View& view, Color upper, float upperY, Color lower,
              float lowerY) {
    const Rect& r = view.rect;
    const Vector2 corners[] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    art::FillGradient(list, corners, {0, upperY}, upper, {0, lowerY}, lower);
}

float Hills(const Layer& layer, float u) {
    const float s = layer.seed;
    // The weights add up to 1, so the height stays within the amplitude either way.
    return layer.amplitude * (0.6f * std::sin(u * 0.42f + s) + 0.3f * std::sin(u * 0.93f + 2 * s) +
                              0.1f * std::sin(u * 2.1f + 3 * s));
}

float LayerU(const View& view, const Layer& layer, float x) {
    // With parallax 0.2, a camera at x = 10 gives u = 2 at the view's centre; with 0 the layer
    // stands still in the view.
    return x - view.centre.x + view.cameraWorld.x * layer.parallax;
}

std::vector<Vector2> DrawLayer(DrawList& list, const View& view, const Layer& layer,
                               Profile profile, float step) {
    const float base = view.centre.y + layer.baseline;
    const float left = view.left() - 0.5f, right = view.right() + 0.5f;
    // Below both the view and the lowest ridge of a profile that stays within the amplitude, so
    // the closing edge is out of sight.
    const float bottom = std::min(view.bottom(), base - layer.amplitude) - 0.5f;
    std::vector<Vector2> outline;
    // A 15-unit view plus its margins is 16 wide, which at step 0.25 makes 64 steps and 65 ridge
    // points.
    const int steps = std::max(8, static_cast<int>((right - left) / step));
    outline.reserve(steps + 3);
    for (int i = 0; i <= steps; ++i) {
        const float x = left + (right - left) * i / steps;
        outline.push_back({x, base + profile(layer, LayerU(view, layer, x))});
    }
    // Copied before the closing corners are added, so the stroke follows only the ridge.
    std::vector<Vector2> ridge = outline;
    outline.push_back({right, bottom});
    outline.push_back({left, bottom});
    if (layer.top == layer.bottom) {
        list.FillPolygon(outline, layer.top);
    } else {
        art::FillGradient(list, outline, {0, base + layer.amplitude}, layer.top,
                          {0, base - 1.5f * kHalf}, layer.bottom);
    }
    list.StrokePolyline(ridge, {.width = art::kOutline, .color = art::Shade(layer.bottom, 0.2f)});
    return ridge;
}

void DrawCloud(DrawList& list, Vector2 at, float size, Color cloud, Color shade) {
    const struct {
        Vector2 offset;
        float radius;
    } puffs[] = {{{-0.55f, 0}, 0.36f},
                 {{-0.12f, 0.22f}, 0.5f},
                 {{0.4f, 0.1f}, 0.4f},
                 {{0.78f, -0.05f}, 0.27f}};
    // The shades go down in a pass of their own; in a single loop a later puff's shade would
    // darken an earlier puff.
    for (const auto& puff : puffs)
        list.FillCircle(at + (puff.offset + Vector2{0.03f, -0.07f}) * size, puff.radius * size,
                        shade);
    for (const auto& puff : puffs)
        list.FillCircle(at + puff.offset * size, puff.radius * size, cloud);
    list.FillEllipse(at + Vector2{0.1f, -0.12f} * size, Vector2{0.85f, 0.22f} * size, cloud);
}

void Glow(DrawList& list, Vector2 at, float radius, Color color, int rings) {
    // The discs overlap, so a translucent colour builds up towards the centre: with 3 rings the
    // middle is covered three times and the outer third once.
    for (int i = rings; i >= 1; --i)
        list.FillCircle(at, radius * i / rings, color);
}

}  // namespace bopli::backdrop
