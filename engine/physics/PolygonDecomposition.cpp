/*
 * Splits a polygon into convex pieces of limited size. The outline is first cleaned and made
 * counter-clockwise, then cut into triangles by ear clipping, and neighbouring triangles are
 * joined while the result stays convex and small enough. Between these steps pieces hold indices
 * into the cleaned corners, so shared edges can be matched exactly; positions are filled in at the
 * end.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace bopli {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Turn at b going a -> b -> c, relative to the edge lengths: > 0 is a left (convex) turn.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    Vector2 u = b - a, v = c - b;
    float scale = u.Length() * v.Length();
    // Dividing by both lengths gives the sine of the turn, so one tolerance serves polygons of any
    // size. An edge of length zero counts as straight.
    return scale > 0 ? Cross(u, v) / scale : 0.0f;
}

constexpr float kCollinear = 1e-5f;

// Corners without duplicates and straight (or doubling back) corners, counter-clockwise.
std::vector<Vector2> Clean(std::span<const Vector2> polygon) {
    std::vector<Vector2> out;
    for (Vector2 p : polygon) {
        if (out.empty() || Vector2::Distance(out.back(), p) > 1e-6f)
            out.push_back(p);
    }
    // The outline is closed, so a last corner that repeats the first is a duplicate too.
    while (out.size() > 1 && Vector2::Distance(out.front(), out.back()) <= 1e-6f)
        out.pop_back();
    // Removing a corner changes the turn at its neighbours, and the loop index skips the one that
    // moves into its place. Passes therefore repeat until one removes nothing.
    bool removed = true;
    while (removed && out.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            std::size_t n = out.size();
            Vector2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
            if (std::fabs(Turn(a, b, c)) <= kCollinear) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    if (out.size() < 3)
        return {};
    // The later steps take a left turn as convex, which holds only for counter-clockwise order.
    if (SignedArea(out) < 0)
        std::reverse(out.begin(), out.end());
    return out;
}

// Expects a counter-clockwise triangle. Points on its border count as inside, so a corner lying on
// an edge also blocks an ear.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

using Piece = std::vector<int>;  // corner indices, counter-clockwise

// Each round cuts off one convex corner whose triangle holds no other corner of the ring. A simple
// outline with 5 corners gives 3 triangles. If no ear is found, the triangles cut so far are
// returned and the rest is left out.
std::vector<Piece> Triangulate(const std::vector<Vector2>& pts) {
    std::vector<int> ring(pts.size());
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = static_cast<int>(i);
    std::vector<Piece> triangles;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            Vector2 a = pts[ia], b = pts[ib], c = pts[ic];
            if (Turn(a, b, c) <= kCollinear)
                continue;
            bool ear = true;
            for (int j : ring) {
                // Corners at the same position as a triangle corner are ignored, so an outline
                // that touches itself at a point can still be clipped there.
                if (j != ia && j != ib && j != ic && pts[j] != a && pts[j] != b && pts[j] != c &&
                    InTriangle(pts[j], a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (!ear)
                continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped)
            return triangles;  // not a simple polygon
    }
    // The last three corners may have become a flat triangle, which is dropped.
    if (Turn(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > kCollinear)
        triangles.push_back(ring);
    return triangles;
}

// The tolerance lets a straight corner pass as convex, so pieces whose outer edges line up can
// still be joined.
bool ConvexAt(const std::vector<Vector2>& pts, const Piece& piece, std::size_t i) {
    std::size_t n = piece.size();
    return Turn(pts[piece[(i + n - 1) % n]], pts[piece[i]], pts[piece[(i + 1) % n]]) >= -kCollinear;
}

// Joins p and q across their shared edge a -> b of p (b -> a of q), or returns empty.
Piece Merge(const std::vector<Vector2>& pts, const Piece& p, const Piece& q, std::size_t edge,
            int maxVertices) {
    if (static_cast<int>(p.size() + q.size()) - 2 > maxVertices)
        return {};
    int a = p[edge];
    std::size_t qa = static_cast<std::size_t>(std::find(q.begin(), q.end(), a) - q.begin());
    Piece merged;
    // With p = {0, 1, 2}, q = {0, 2, 3} and the shared edge 2 -> 0, p gives 0, 1, 2 and q adds 3.
    // The size is 3 + 3 - 2 = 4, as both ends of the edge are in both pieces.
    for (std::size_t k = 0; k < p.size(); ++k)
        merged.push_back(p[(edge + 1 + k) % p.size()]);  // b ... a
    for (std::size_t k = 1; k + 1 < q.size(); ++k)
        merged.push_back(q[(qa + k) % q.size()]);  // after a ... before b
    std::size_t ia = p.size() - 1;                 // a's place in merged; b is at 0
    // Only the corners at a and b get a new angle from the join, so the others need no test.
    if (!ConvexAt(pts, merged, 0) || !ConvexAt(pts, merged, ia))
        return {};
    return merged;
}

std::vector<Piece> MergeConvex(const std::vector<Vector2>& pts, std::vector<Piece> pieces,
                               int maxVertices) {
    // Pieces share one winding, so neighbours run along their common edge in opposite directions.
    // Looking up b -> a finds the piece across a -> b.
    std::map<std::pair<int, int>, std::size_t> owner;  // directed edge -> piece
    auto index = [&](std::size_t id) {
        const Piece& p = pieces[id];
        for (std::size_t k = 0; k < p.size(); ++k)
            owner[{p[k], p[(k + 1) % p.size()]}] = id;
    };
    for (std::size_t id = 0; id < pieces.size(); ++id)
        index(id);
    for (std::size_t id = 0; id < pieces.size(); ++id) {
        bool merged = true;
        while (merged && !pieces[id].empty()) {
            merged = false;
            Piece& p = pieces[id];
            for (std::size_t e = 0; e < p.size() && !merged; ++e) {
                int a = p[e], b = p[(e + 1) % p.size()];
                auto it = owner.find({b, a});
                if (it == owner.end() || it->second == id || pieces[it->second].empty())
                    continue;
                std::size_t other = it->second;
                Piece joined = Merge(pts, p, pieces[other], e, maxVertices);
                if (joined.empty())
                    continue;
                owner.erase({a, b});
                owner.erase({b, a});
                // The piece is emptied, not erased, because owner stores positions in the vector
                // and erasing would shift them. Empty pieces are removed after the loop.
                pieces[other].clear();
                p = std::move(joined);
                // The edges taken over from the other piece must now lead to this one.
                index(id);
                merged = true;
            }
        }
    }
    std::erase_if(pieces, [](const Piece& p) { return p.empty(); });
    return pieces;
}

}  // namespace

// Positive for counter-clockwise order, negative for clockwise, and 0 for an empty polygon.
float SignedArea(std::span<const Vector2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice * 0.5f;
}

std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> polygon,
                                                  int maxVertices) {
    std::vector<Vector2> pts = Clean(polygon);
    if (pts.empty())
        return {};
    // A limit below 3 is raised to 3, the size of a triangle.
    std::vector<Piece> pieces = MergeConvex(pts, Triangulate(pts), std::max(maxVertices, 3));
    std::vector<std::vector<Vector2>> out;
    out.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        std::vector<Vector2>& corners = out.emplace_back();
        for (int i : piece)
            corners.push_back(pts[i]);
    }
    return out;
}

}  // namespace bopli
