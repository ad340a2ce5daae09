#pragma once

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

// The parts the worlds' backdrops are drawn from (see BackgroundPainter). Sizes are design
// units of the painter's local space, where the view is about 2 * kHalf high.
namespace bopli::backdrop {

inline constexpr float kHalf = 4.21875f;  // the design view's half height

// The view in the painter's local space: its rect and its centre.
struct View {
    Rect rect;
    Vector2 centre;
    Vector2 cameraWorld;  // the camera's world position, divided by the object's scale

    float left() const { return rect.x; }
    float right() const { return rect.x + rect.width; }
    float bottom() const { return rect.y; }
    float top() const { return rect.y + rect.height; }
};

View LocalView(const DrawList& list, const RenderContext& context);

// The whole view in a vertical gradient: `upper` at `upperY`, `lower` at `lowerY` (local y).
void FillView(DrawList& list, const View& view, Color upper, float upperY, Color lower,
              float lowerY);

// A silhouette across the view: the ground under y = baseline + Profile(layer, u), where u is
// the local x shifted by the layer's share of the camera's motion (parallax).
struct Layer {
    float baseline;  // design units from the view's centre
    float amplitude;
    float parallax;
    float seed;
    float period;  // of the repeating profiles (mesas, peaks)
    Color top;     // at the highest point the profile can reach
    Color bottom;
};
using Profile = float (*)(const Layer& layer, float u);

// Rolling hills: a sum of three sines.
float Hills(const Layer& layer, float u);
// The layer's u for a local x.
float LayerU(const View& view, const Layer& layer, float x);
// Fills the layer (flat when its top and bottom colours are the same, which draws faster than a
// gradient) and strokes its ridge a shade darker than its bottom colour; returns the ridge,
// left to right.
std::vector<Vector2> DrawLayer(DrawList& list, const View& view, const Layer& layer,
                               Profile profile, float step = 0.25f);

// Sites repeated every `period` units along a band that slides by `shift` against the view:
// calls draw(k, x) for each site k whose x (jittered within its period by `jitter`) lies in
// the view or within `margin` of it.
template <typename Draw>
void ForEachSite(const View& view, float shift, float period, float margin, Draw draw,
                 float (*jitter)(int site) = nullptr) {
    const float origin = view.centre.x - shift;
    const float left = view.left() - margin, right = view.right() + margin;
    for (int k = static_cast<int>(std::floor((left - origin) / period));
         origin + k * period < right; ++k)
        draw(k, origin + (k + (jitter ? jitter(k) : 0.0f)) * period);
}

// A puffy cloud `size` across, its shade below it.
void DrawCloud(DrawList& list, Vector2 at, float size, Color cloud, Color shade);
// A soft light: rings of the colour fading outwards.
void Glow(DrawList& list, Vector2 at, float radius, Color color, int rings = 3);

}  // namespace bopli::backdrop
