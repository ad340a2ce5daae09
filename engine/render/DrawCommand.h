#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStyle.h"

namespace bopli {

// World space: world units, y up, seen through the cameras. Screen space: pixels of the
// output, origin at the top left, y down, drawn once after every camera.
enum class DrawSpace : uint8_t { World, Screen };

enum class LineJoin : uint8_t { Miter, Round, Bevel };
enum class LineCap : uint8_t { Butt, Round, Square };

// Draw order within a space: sorting layer, then order in layer, then depth (the transform's
// z; larger is farther and drawn first), then the order the commands were added in.
struct SortKey {
    int sortingLayer = 0;
    int orderInLayer = 0;
    float depth = 0;
    uint32_t sequence = 0;
};

inline bool DrawsBefore(const SortKey& x, const SortKey& y) {
    if (x.sortingLayer != y.sortingLayer)
        return x.sortingLayer < y.sortingLayer;
    if (x.orderInLayer != y.orderInLayer)
        return x.orderInLayer < y.orderInLayer;
    if (x.depth != y.depth)
        return x.depth > y.depth;
    return x.sequence < y.sequence;
}

// The shapes below are plain data in the command's local space; point, index, colour and
// text ranges refer to the arrays of the DrawList that holds them.

// A simple polygon (convex or concave). indexCount == 0: triangulated when drawn, only by a
// backend that needs triangles.
// Triangle indices are relative to firstPoint; colours, when perVertex, parallel the points.
struct PolygonFill {
    uint32_t firstPoint = 0, pointCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    uint32_t firstColor = 0;
    bool perVertex = false;
    Color32 color;
};

struct EllipseFill {
    Vector2 center;
    Vector2 radii;
    Color32 color;
};

// A stroked arc; sweep in degrees, counter-clockwise in a y-up space.
struct ArcStroke {
    Vector2 center;
    float radius = 0;
    float startDegrees = 0;
    float sweepDegrees = 360;
    float width = 1;
    LineCap cap = LineCap::Butt;
    Color32 color;
};

struct PolylineStroke {
    uint32_t firstPoint = 0, pointCount = 0;
    float width = 1;
    float miterLimit = 4;  // miter length over half width beyond which a miter is bevelled
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
    bool closed = false;
    Color32 color;
};

// strokeWidth 0: filled.
struct RoundedRectShape {
    Rect rect{0, 0, 0, 0};
    float radius = 0;
    float strokeWidth = 0;
    Color32 color;
};

// An image quad: uv.x, uv.y (normalized) lands on destination.x, destination.y and
// uv.x + uv.width, uv.y + uv.height on the opposite corner.
struct ImageQuad {
    uint32_t image = 0;
    Rect destination{0, 0, 0, 0};
    Rect uv{0, 0, 1, 1};
    Color32 tint;
};

// A textured polygon, star-shaped from its first point and drawn as a fan around it. The
// texture coordinates (normalized, rows from the top) parallel the points.
struct ImagePolygon {
    uint32_t image = 0;
    uint32_t firstPoint = 0, pointCount = 0;
    uint32_t firstUv = 0;
    Color32 tint;
};

struct TextRun {
    uint32_t firstChar = 0, charCount = 0;
    Vector2 position;
    TextStyle style;
};

// Intersects the clip with the rect (the bounds of its transformed corners, in pixels) until
// the matching ClipPop.
struct ClipPush {
    Rect rect{0, 0, 0, 0};
};
struct ClipPop {};

// Covers the whole view except a disc: the iris of a scene transition.
struct OutsideCircleFill {
    Vector2 center;
    float radius = 0;
    Color32 color;
};

using DrawShape =
    std::variant<PolygonFill, EllipseFill, ArcStroke, PolylineStroke, RoundedRectShape, ImageQuad,
                 ImagePolygon, TextRun, ClipPush, ClipPop, OutsideCircleFill>;

struct DrawCommand {
    SortKey key;
    DrawSpace space = DrawSpace::World;
    uint32_t layerMask = 1;  // the emitting object's layer bit, matched to camera culling masks
    Affine2 transform;       // local to world (world space) or to pixels (screen space)
    DrawShape shape;
};

}  // namespace bopli
