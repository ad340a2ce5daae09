#pragma once

#include <span>

#include "engine/render/Geometry.h"

namespace bopli {

// Appends vertices and triangles to a Geometry, starting a new batch whenever the texture or
// the clip changes.
class MeshBuilder {
public:
    explicit MeshBuilder(Geometry& out) : m_out(out) {}

    void SetClip(const IntRect& clip) { m_clip = clip; }
    const IntRect& clip() const { return m_clip; }
    void SetTexture(std::shared_ptr<const Image> texture) { m_texture = std::move(texture); }

    uint32_t AddVertex(Vector2 position, Color32 color, Vector2 uv = {}) {
        m_out.vertices.push_back({position, color, uv});
        return static_cast<uint32_t>(m_out.vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // A batch of its own: a closed outline in pixels to fill by coverage.
    void AddOutline(std::span<const Vector2> points, Color32 color);
    // Corners in order around the quad.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

private:
    Geometry& m_out;
    std::shared_ptr<const Image> m_texture;
    IntRect m_clip;
};

}  // namespace bopli
