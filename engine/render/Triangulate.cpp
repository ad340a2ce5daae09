/*
 * Triangulates by ear clipping on a ring of vertex indices linked through next and previous
 * arrays, so a vertex is removed without moving any points. Triangulate checks the point count and
 * hands over to an EarClipper, which orients the ring by SignedArea2, then cuts off corners until
 * three remain, dropping flat vertices when it gets stuck. IsConvex is a separate test that shares
 * only the Cross helper.
 */
#include "engine/render/Triangulate.h"

namespace bopli {

namespace {

// Twice the signed area of triangle oab, positive when o, a, b turn counter-clockwise.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// The ring of polygon indices that remain, kept counter-clockwise.
class EarClipper {
public:
    EarClipper(std::span<const Vector2> polygon, std::vector<uint32_t>& out)
        : m_p(polygon), m_out(out), m_next(polygon.size()), m_prev(polygon.size()) {
        const uint32_t n = static_cast<uint32_t>(polygon.size());
        // Clockwise input is walked backwards by swapping the links, so the ring is
        // counter-clockwise while the output still uses the caller's indices.
        const bool ccw = SignedArea2(polygon) >= 0;
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t after = (i + 1) % n, before = (i + n - 1) % n;
            m_next[i] = ccw ? after : before;
            m_prev[i] = ccw ? before : after;
        }
        m_count = n;
    }

    bool Run() {
        uint32_t v = 0;
        uint32_t misses = 0;  // vertices tried since the last clip
        while (m_count > 3) {
            // After a whole round without an ear, more rounds would find none either, so a flat
            // vertex is dropped to change the ring before falling back to a fan.
            if (misses > m_count) {
                if (!DropCollinear())
                    return Fan(v);
                // v may be the vertex just unlinked, while m_start is still in the ring.
                v = m_start;
                misses = 0;
                continue;
            }
            if (IsEar(v)) {
                Clip(v);
                // Unlinking leaves v's own links intact, so its successor can still be read.
                v = m_next[v];
                misses = 0;
            } else {
                v = m_next[v];
                ++misses;
            }
        }
        Emit(m_prev[v], v, m_next[v]);
        return true;
    }

private:
    Vector2 P(uint32_t i) const { return m_p[i]; }

    bool IsEar(uint32_t v) const {
        const uint32_t a = m_prev[v], c = m_next[v];
        if (Cross(P(a), P(v), P(c)) <= 0)
            return false;
        for (uint32_t w = m_next[c]; w != a; w = m_next[w]) {
            // InTriangle counts the border as inside, so a repeated point lying on a corner would
            // otherwise block this ear.
            if (P(w) == P(a) || P(w) == P(v) || P(w) == P(c))
                continue;
            if (InTriangle(P(w), P(a), P(v), P(c)))
                return false;
        }
        return true;
    }

    void Clip(uint32_t v) {
        Emit(m_prev[v], v, m_next[v]);
        Unlink(v);
    }

    // Removes one vertex that adds no area; false if there is none.
    bool DropCollinear() {
        uint32_t v = m_start;
        for (uint32_t k = 0; k < m_count; ++k, v = m_next[v]) {
            if (Cross(P(m_prev[v]), P(v), P(m_next[v])) == 0) {
                Unlink(v);
                return true;
            }
        }
        return false;
    }

    bool Fan(uint32_t v) {
        for (uint32_t w = m_next[v]; m_next[w] != v; w = m_next[w])
            Emit(v, w, m_next[w]);
        return false;
    }

    void Unlink(uint32_t v) {
        m_next[m_prev[v]] = m_next[v];
        m_prev[m_next[v]] = m_prev[v];
        m_start = m_next[v];
        --m_count;
    }

    void Emit(uint32_t a, uint32_t b, uint32_t c) { m_out.insert(m_out.end(), {a, b, c}); }

    std::span<const Vector2> m_p;
    std::vector<uint32_t>& m_out;
    std::vector<uint32_t> m_next;
    std::vector<uint32_t> m_prev;
    uint32_t m_count = 0;
    uint32_t m_start = 0;
};

}  // namespace

float SignedArea2(std::span<const Vector2> polygon) {
    float area = 0;
    // For a unit square from (0,0), counter-clockwise, the terms are 0, 1, 1, 0, giving 2 for an
    // area of 1.
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool IsConvex(std::span<const Vector2> polygon) {
    const std::size_t n = polygon.size();
    if (n < 3)
        return false;
    // A five-pointed star drawn in one stroke turns the same way at every corner but winds twice,
    // so it is the flip counts that reject it.
    int turn = 0;
    int xFlips = 0, yFlips = 0;
    float lastDx = 0, lastDy = 0;
    for (std::size_t i = 0; i < n + 1; ++i) {
        const Vector2 a = polygon[i % n], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        const float cross = Cross(a, b, c);
        const int sign = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (sign != 0) {
            if (turn != 0 && sign != turn)
                return false;
            turn = sign;
        }
        // A convex outline that winds once changes direction at most twice along each axis.
        const float dx = b.x - a.x, dy = b.y - a.y;
        if (i < n) {
            // A vertical edge has no x direction; skipping it keeps the last real one to compare
            // with.
            if (dx != 0) {
                xFlips += lastDx != 0 && (dx > 0) != (lastDx > 0);
                lastDx = dx;
            }
            if (dy != 0) {
                yFlips += lastDy != 0 && (dy > 0) != (lastDy > 0);
                lastDy = dy;
            }
        }
    }
    return turn != 0 && xFlips <= 2 && yFlips <= 2;
}

bool Triangulate(std::span<const Vector2> polygon, std::vector<uint32_t>& triangles) {
    if (polygon.size() < 3)
        return false;
    return EarClipper(polygon, triangles).Run();
}

}  // namespace bopli
