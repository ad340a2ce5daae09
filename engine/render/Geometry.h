#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace bopli {

// A rectangle of whole pixels: the pixels whose centres lie inside.
struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    IntRect Intersect(const IntRect& o) const;
    // The pixels whose centres lie within [x0, x1) x [y0, y1).
    static IntRect Covering(float x0, float y0, float x1, float y1);
    constexpr bool operator==(const IntRect&) const = default;
};

// A vertex in output pixels with a straight-alpha colour and normalized texture coordinates.
struct Vertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

// Triangles sharing a texture (or none) and a clip rect; or, when outlineCount is not 0, one
// closed outline of one colour, to be filled by the area it covers of each pixel.
struct DrawBatch {
    std::shared_ptr<const Image> texture;
    IntRect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t firstOutlinePoint = 0;
    uint32_t outlineCount = 0;
    Color32 outlineColor;
};

// A frame as triangles (and, for coverage fillers, outlines), ready for a backend.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // into vertices
    std::vector<DrawBatch> batches;
    std::vector<Vector2> outlinePoints;  // of the outline batches, in pixels

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        outlinePoints.clear();
    }
};

}  // namespace bopli
