/*
 * Clips a polygon by cutting it with each edge of a convex one in turn, and builds circle outlines
 * from a full arc.
 */
#include "engine/render/PolygonClip.h"

#include "engine/core/Affine2.h"
#include "engine/render/Curves.h"
#include "engine/render/Triangulate.h"

namespace bopli {

std::vector<Vector2> ClipToConvex(std::span<const Vector2> subject,
                                  std::span<const Vector2> convex) {
    std::vector<Vector2> out(subject.begin(), subject.end());
    if (convex.size() < 3)
        return {};
    // Inside is to the left of each edge for a counter-clockwise clip polygon.
    const float turn = SignedArea2(convex) > 0 ? 1.0f : -1.0f;
    std::vector<Vector2> in;
    for (std::size_t i = 0; i < convex.size() && !out.empty(); ++i) {
        const Vector2 a = convex[i], b = convex[(i + 1) % convex.size()];
        auto side = [&](Vector2 p) {
            // Positive inside, zero on the edge's line, negative outside, whichever way the clip
            // polygon winds.
            return turn * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x));
        };
        // The last edge's result becomes this edge's input; swapping reuses both buffers.
        in.swap(out);
        out.clear();
        for (std::size_t j = 0; j < in.size(); ++j) {
            const Vector2 p = in[j], q = in[(j + 1) % in.size()];
            const float sp = side(p), sq = side(q);
            if (sp >= 0)
                out.push_back(p);
            // The side values give the crossing's share of the way from p to q: 3 and -1 put it at
            // 3 / 4.
            if ((sp >= 0) != (sq >= 0))
                out.push_back(p + (q - p) * (sp / (sp - sq)));
        }
    }
    return out;
}

std::vector<Vector2> CircleOutline(Vector2 centre, float radius) {
    std::vector<Vector2> points;
    AppendArc(points, Affine2{}, centre, {radius, radius}, 0, 2 * kPi,
              ArcSegments(radius, 2 * kPi));
    points.pop_back();  // the end is the start
    return points;
}

}  // namespace bopli
