#include "engine/render/FillTessellator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Curves.h"
#include "engine/render/Triangulate.h"

namespace bopli {

namespace {
constexpr float kFeather = 0.5f;   // pixels on each side of the outline
constexpr float kMaxMiter = 4.0f;  // offset length of a sharp corner, in feather widths
// Shorter edges (where two arcs of an outline meet) have no direction to trust: their ends
// are offset as one corner, so that the inner outline stays convex where the outline is.
constexpr float kMinEdge = 0.01f;
}  // namespace

void AddConvexTriangles(MeshBuilder& mesh, uint32_t first, uint32_t count, uint32_t stride,
                        uint32_t start) {
    if (count < 3)
        return;
    auto at = [&](uint32_t i) { return first + (i + start) % count * stride; };
    uint32_t left = 0, right = count - 1;
    bool fromLeft = true;
    while (right - left >= 2) {
        if (fromLeft) {
            mesh.AddTriangle(at(left), at(left + 1), at(right));
            ++left;
        } else {
            mesh.AddTriangle(at(left), at(right - 1), at(right));
            --right;
        }
        fromLeft = !fromLeft;
    }
}

void FillTessellator::Fill(std::span<const Vector2> outline, std::span<const uint32_t> triangles,
                           std::span<const Color32> colors) {
    const std::size_t n = outline.size();
    if (n < 3 || colors.empty())
        return;
    const float area = SignedArea2(outline);
    if (area == 0)
        return;
    const float outward = area > 0 ? 1.0f : -1.0f;

    // Edge normals pointing out, zero for (nearly) zero-length edges.
    m_normals.assign(n, Vector2{});
    int valid = -1;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 d = outline[(i + 1) % n] - outline[i];
        const float length = d.Length();
        if (length > kMinEdge) {
            m_normals[i] = Vector2{d.y, -d.x} * (outward / length);
            valid = static_cast<int>(i);
        }
    }
    if (valid < 0)
        return;
    // Each vertex joins the nearest real edges before and after it, so both ends of a
    // zero-length edge get the same corner.
    m_before.resize(n);
    Vector2 last = m_normals[valid];
    for (std::size_t k = 0, i = (valid + 1) % n; k < n; ++k, i = (i + 1) % n) {
        m_before[i] = last;
        if (m_normals[i] != Vector2{})
            last = m_normals[i];
    }
    Vector2 next = m_normals[valid];
    for (std::size_t k = 0, i = static_cast<std::size_t>(valid); k < n; ++k, i = (i + n - 1) % n) {
        if (m_normals[i] != Vector2{})
            next = m_normals[i];
        m_normals[i] = next;
    }

    uint32_t first = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 before = m_before[i], after = m_normals[i];
        // The miter offset (before + after) / (1 + cos) meets both edges' offsets.
        const float cosine = Vector2::Dot(before, after);
        Vector2 offset = cosine > -0.999f ? (before + after) / (1 + cosine) : after;
        const float length = offset.Length();
        if (length > kMaxMiter)
            offset = offset * (kMaxMiter / length);
        const Color32 inside = colors.size() == outline.size() ? colors[i] : colors[0];
        Color32 outside = inside;
        outside.a = 0;
        const uint32_t v = m_mesh.AddVertex(outline[i] - offset * kFeather, inside);
        m_mesh.AddVertex(outline[i] + offset * kFeather, outside);
        if (i == 0)
            first = v;
    }
    // Vertex pairs: the inner edge, then the transparent outer edge.
    auto core = [first](std::size_t i) { return first + static_cast<uint32_t>(2 * i); };
    if (triangles.empty()) {
        // From the top, so that the chords run across the rows.
        const auto top = std::min_element(outline.begin(), outline.end(),
                                          [](Vector2 a, Vector2 b) { return a.y < b.y; });
        AddConvexTriangles(m_mesh, first, static_cast<uint32_t>(n), 2,
                           static_cast<uint32_t>(top - outline.begin()));
    } else {
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            if (triangles[t] < n && triangles[t + 1] < n && triangles[t + 2] < n)
                m_mesh.AddTriangle(core(triangles[t]), core(triangles[t + 1]),
                                   core(triangles[t + 2]));
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        m_mesh.AddQuad(core(i), core(j), core(j) + 1, core(i) + 1);
    }
}

void FillTessellator::FillOutsideCircle(Vector2 center, float radius, const IntRect& area,
                                        Color32 color) {
    if (area.empty())
        return;
    float far = 0;
    for (Vector2 corner : {Vector2(area.x, area.y), Vector2(area.right(), area.y),
                           Vector2(area.x, area.bottom()), Vector2(area.right(), area.bottom())}) {
        far = std::max(far, Vector2::Distance(center, corner));
    }
    if (radius <= kFeather) {
        FillRect(area, color);
        return;
    }
    if (radius - kFeather >= far)
        return;
    const int segments = std::max(16, ArcSegments(radius, 2 * kPi));
    // The outer ring's edges must pass beyond the farthest corner.
    const float outer = (far + 1) / std::cos(kPi / static_cast<float>(segments));
    Color32 clear = color;
    clear.a = 0;
    uint32_t ring = 0;
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        const uint32_t v = m_mesh.AddVertex(center + dir * (radius - kFeather), clear);
        m_mesh.AddVertex(center + dir * (radius + kFeather), color);
        m_mesh.AddVertex(center + dir * outer, color);
        if (i == 0)
            ring = v;
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = ring + 3 * static_cast<uint32_t>(i), b = a + 3;
        m_mesh.AddQuad(a, b, b + 1, a + 1);
        m_mesh.AddQuad(a + 1, b + 1, b + 2, a + 2);
    }
}

void FillTessellator::FillRect(const IntRect& rect, Color32 color) {
    if (rect.empty())
        return;
    const float x0 = rect.x, y0 = rect.y, x1 = rect.right(), y1 = rect.bottom();
    const uint32_t a = m_mesh.AddVertex({x0, y0}, color);
    m_mesh.AddVertex({x1, y0}, color);
    m_mesh.AddVertex({x1, y1}, color);
    m_mesh.AddVertex({x0, y1}, color);
    m_mesh.AddQuad(a, a + 1, a + 2, a + 3);
}

}  // namespace bopli
