/*
 * Turns a polyline into triangles whose full-colour core fades to zero alpha across one pixel at
 * the edges. Stroke filters the points, derives widths and colours, stores a unit direction per
 * segment, then walks the line through caps and joints. Each step connects the previous
 * four-vertex section to a new one and hands on the index of the section where the next segment
 * starts. The helpers read members that Stroke fills, so they are valid only during its run.
 */
#include "engine/render/StrokeTessellator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Curves.h"

namespace bopli {

namespace {
constexpr float kFeather = 0.5f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 Rotate(Vector2 v, float radians) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}
}  // namespace

void StrokeTessellator::Stroke(std::span<const Vector2> points, const PixelStroke& stroke) {
    if (stroke.width <= 0)
        return;
    m_points.clear();
    for (Vector2 p : points) {
        // Points within 0.01 pixel of the last kept one are dropped (1e-4 is the squared
        // distance), because a segment without length has no direction to normalize.
        if (m_points.empty() || (p - m_points.back()).LengthSquared() > 1e-4f)
            m_points.push_back(p);
    }
    bool closed = stroke.closed;
    if (closed && m_points.size() > 1 &&
        (m_points.back() - m_points.front()).LengthSquared() <= 1e-4f)
        m_points.pop_back();
    // Two points enclose nothing, so they are stroked as an open line with caps.
    if (closed && m_points.size() < 3)
        closed = false;

    m_color = stroke.color;
    float width = stroke.width;
    if (width < 1) {
        // Coverage moves into alpha: width 0.25 with alpha 200 is drawn one pixel wide with alpha
        // 50.
        m_color.a = static_cast<uint8_t>(m_color.a * width + 0.5f);
        width = 1;
    }
    m_clear = m_color;
    m_clear.a = 0;
    m_half = width / 2;
    // The fade is centred on the true edge. Width 4 gives half 2, core 1.5 and fringe 2.5; width 1
    // gives a core of 0, so only the two fading strips have any area.
    m_core = std::max(0.0f, m_half - kFeather);
    m_fringe = m_half + kFeather;

    const std::size_t n = m_points.size();
    if (n < 2) {
        // A single point becomes a full disc with round caps and draws nothing with the others.
        if (n == 1 && stroke.cap == LineCap::Round)
            AddFan(m_points[0], {1, 0}, 2 * kPi, ArcSegments(m_fringe, 2 * kPi));
        return;
    }
    const std::size_t segments = closed ? n : n - 1;
    m_directions.resize(segments);
    // The modulo matters for closed lines only, where the last segment runs back to point 0.
    for (std::size_t i = 0; i < segments; ++i)
        m_directions[i] = (m_points[(i + 1) % n] - m_points[i]).Normalized();

    if (!closed) {
        uint32_t previous = AddStartCap(stroke.cap);
        for (std::size_t i = 1; i + 1 < n; ++i)
            previous = AddJoint(i, previous, stroke);
        AddEndCap(previous, stroke.cap);
        return;
    }
    // Closed: the join at the first point is made last, on top of the sections it joins.
    Vector2 offset;
    // With a fitting miter, the first and last segments share this section and the ring closes by
    // connecting to it. Otherwise it only starts segment 0, and AddJoint(0) ends the last segment
    // and adds the wedge.
    const bool miterAtStart = MiterFits(0, stroke, offset);
    const uint32_t start = AddSection(m_points[0], miterAtStart ? offset : Normal(0));
    uint32_t previous = start;
    for (std::size_t i = 1; i < n; ++i)
        previous = AddJoint(i, previous, stroke);
    if (miterAtStart)
        Connect(previous, start);
    else
        AddJoint(0, previous, stroke);
}

bool StrokeTessellator::MiterFits(std::size_t i, const PixelStroke& stroke, Vector2& offset) const {
    if (stroke.join != LineJoin::Miter)
        return false;
    const std::size_t segments = m_directions.size();
    // Point i lies between segments i - 1 and i. The wrap from 0 to the last segment has meaning
    // only for closed lines.
    const Vector2 before = Normal((i + segments - 1) % segments), after = Normal(i % segments);
    const float cosine = Vector2::Dot(before, after);
    // Near a full reversal the divisor below approaches zero.
    if (cosine <= -0.999f)
        return false;
    // Scaled so that its projection on either normal is 1, which keeps both segments at full
    // width. For a right angle the cosine is 0 and the length about 1.41, well within a limit of
    // 4.
    offset = (before + after) / (1 + cosine);
    return offset.Length() <= stroke.miterLimit;
}

uint32_t StrokeTessellator::AddJoint(std::size_t i, uint32_t previous, const PixelStroke& stroke) {
    const Vector2 p = m_points[i];
    Vector2 offset;
    if (MiterFits(i, stroke, offset)) {
        const uint32_t section = AddSection(p, offset);
        Connect(previous, section);
        return section;
    }
    const std::size_t segments = m_directions.size();
    const std::size_t in = (i + segments - 1) % segments, out = i % segments;
    const Vector2 before = Normal(in), after = Normal(out);
    const uint32_t end = AddSection(p, before);
    Connect(previous, end);
    const float turn = Cross(Direction(in), Direction(out));
    // Normals point to the side a positive turn bends towards, so the gap is opposite. Going from
    // (1, 0) to (0, 1), the wedge runs from (0, -1) to (1, 0), a sweep of +90 degrees.
    const float side = turn > 0 ? -1.0f : 1.0f;  // the outer side of the turn
    const Vector2 from = before * side, to = after * side;
    const float sweep = std::atan2(Cross(from, to), Vector2::Dot(from, to));
    if (std::fabs(sweep) > 1e-3f) {
        // One step makes a bevel, which also stands in for a miter over its limit.
        const int steps = stroke.join == LineJoin::Round ? ArcSegments(m_fringe, sweep) : 1;
        AddFan(p, from, sweep, steps);
    }
    return AddSection(p, after);
}

uint32_t StrokeTessellator::AddStartCap(LineCap cap) {
    const Vector2 d = Direction(0), normal = Normal(0);
    if (cap == LineCap::Round) {
        const uint32_t section = AddSection(m_points[0], normal);
        // A positive half turn from the normal passes through -d, behind the start; the end cap
        // uses a negative one to pass through +d.
        AddFan(m_points[0], normal, kPi, ArcSegments(m_fringe, kPi));
        return section;
    }
    const Vector2 end = m_points[0] - d * (cap == LineCap::Square ? m_half : 0.0f);
    const uint32_t section = AddSection(end + d * kFeather, normal);
    AddFlatEnd(section, end, -d, normal);
    return section;
}

void StrokeTessellator::AddEndCap(uint32_t previous, LineCap cap) {
    const std::size_t last = m_directions.size() - 1;
    const Vector2 d = Direction(last), normal = Normal(last);
    const Vector2 p = m_points.back();
    if (cap == LineCap::Round) {
        Connect(previous, AddSection(p, normal));
        AddFan(p, normal, -kPi, ArcSegments(m_fringe, kPi));
        return;
    }
    // For a butt end at x = 10 heading right, the core stops at 9.5 and the fade reaches zero at
    // 10.5. A square cap first moves the end out by half the width.
    const Vector2 end = p + d * (cap == LineCap::Square ? m_half : 0.0f);
    const uint32_t section = AddSection(end - d * kFeather, normal);
    Connect(previous, section);
    AddFlatEnd(section, end, d, normal);
}

uint32_t StrokeTessellator::AddSection(Vector2 p, Vector2 offset) {
    // Connect and AddFlatEnd address these vertices as first to first + 3, so their order and
    // their consecutive indices must stay.
    const uint32_t first = m_mesh.AddVertex(p + offset * m_fringe, m_clear);
    m_mesh.AddVertex(p + offset * m_core, m_color);
    m_mesh.AddVertex(p - offset * m_core, m_color);
    m_mesh.AddVertex(p - offset * m_fringe, m_clear);
    return first;
}

void StrokeTessellator::Connect(uint32_t from, uint32_t to) {
    for (uint32_t k = 0; k < 3; ++k)
        m_mesh.AddQuad(from + k, from + k + 1, to + k + 1, to + k);
}

void StrokeTessellator::AddFan(Vector2 p, Vector2 from, float sweep, int segments) {
    // Fanned from the rim point opposite `from`, which is a vertex of the section the fan
    // starts at, so that no vertex sits inside a neighbouring triangle's edge (a T-junction
    // can leave a crack of unlit pixels on some rasterizers).
    const uint32_t center = m_mesh.AddVertex(p - from * m_core, m_color);
    const float step = sweep / static_cast<float>(segments);
    for (int k = 0; k <= segments; ++k) {
        // Each step adds a core and a fringe vertex, so core - 2 and core - 1 are the previous
        // pair. The segment count must be at least 1, as it divides the sweep.
        const Vector2 dir = Rotate(from, step * static_cast<float>(k));
        const uint32_t core = m_mesh.AddVertex(p + dir * m_core, m_color);
        m_mesh.AddVertex(p + dir * m_fringe, m_clear);
        if (k > 0) {
            m_mesh.AddTriangle(center, core - 2, core);
            m_mesh.AddQuad(core - 2, core, core + 1, core - 1);
        }
    }
}

void StrokeTessellator::AddFlatEnd(uint32_t section, Vector2 end, Vector2 outward, Vector2 normal) {
    const Vector2 rim = end + outward * kFeather;
    const uint32_t left = m_mesh.AddVertex(rim + normal * m_fringe, m_clear);
    const uint32_t right = m_mesh.AddVertex(rim - normal * m_fringe, m_clear);
    m_mesh.AddQuad(section + 1, section + 2, right, left);
    // The two triangles fill the corners between the side fades and the end fade.
    m_mesh.AddTriangle(section, section + 1, left);
    m_mesh.AddTriangle(section + 2, section + 3, right);
}

}  // namespace bopli
