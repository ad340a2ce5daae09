/*
 * Draws the saw's track by reading the path from the ObjectSaw on the same object. LocalPath
 * serves both Start, which sizes the bounds once, and Paint, which fetches the points again for
 * each drawing.
 */
#include "game/render/SawRailPainter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/objects/ObjectSaw.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {
constexpr Color kGroove = Color::Hex(0x4A3B57);
constexpr float kMargin = 0.4f;

std::vector<Vector2> LocalPath(const GameObject& object) {
    std::vector<Vector2> points;
    if (const auto* saw = object.GetComponent<ObjectSaw>()) {
        // The path is in world space and drawing is in local space, so each point is converted;
        // its z is dropped.
        for (const Vector3& point : saw->GetPath())
            points.push_back(object.transform().InverseTransformPoint(point.xy()));
    }
    return points;
}
}  // namespace

SawRailPainter::SawRailPainter() {
    SetSorting(SortingLayers::Objects, 5);
}

void SawRailPainter::Start() {
    const std::vector<Vector2> points = LocalPath(gameObject());
    // Without a saw or a path there is no first point to start the bounds from, so they are left
    // as they were.
    if (points.empty())
        return;
    Vector2 low = points.front(), high = points.front();
    for (Vector2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    SetLocalBounds({low.x - kMargin, low.y - kMargin, high.x - low.x + 2 * kMargin,
                    high.y - low.y + 2 * kMargin});
}

void SawRailPainter::Paint(DrawList& list, const RenderContext&) {
    const std::vector<Vector2> points = LocalPath(gameObject());
    if (points.size() < 2)
        return;
    // The ink is twice as wide as the groove on top of it, which leaves an edge of 0.05 on either
    // side.
    list.StrokePolyline(points, {.width = 0.2f, .color = art::kInk});
    list.StrokePolyline(points, {.width = 0.1f, .color = kGroove});
    for (Vector2 p : points) {
        list.FillCircle(p, 0.13f, art::kInk);
        list.FillCircle(p, 0.08f, art::kSteel);
    }
}

}  // namespace bopli
