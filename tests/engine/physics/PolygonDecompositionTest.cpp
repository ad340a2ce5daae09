/*
 * Checks DecomposeConvex by properties instead of exact pieces, so that a different but valid way
 * of cutting still passes. Each piece must be convex, counter-clockwise, of 3 to 8 corners and
 * centred inside the source, and the pieces' areas must add up to the source's. Shapes without
 * area must give nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/PolygonDecomposition.h"

namespace bopli {
namespace {

// Positive when b points to the left of a, zero when they are parallel: (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Even-odd rule: a ray towards +x flips the result at each edge it crosses, so winding and dents
// do not matter. Comparing the ends' heights skips level edges, which keeps the division from
// being by zero, and counts a corner shared by two edges once.
bool Inside(Vector2 p, const std::vector<Vector2>& polygon) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vector2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

std::vector<Vector2> RegularPolygon(int corners) {
    std::vector<Vector2> out;
    for (int i = 0; i < corners; ++i) {
        float a = static_cast<float>(i) / corners * 2 * kPi;
        out.push_back({std::cos(a), std::sin(a)});
    }
    return out;
}

// The odd corners sit at radius 0.4, well inside the line between neighbouring tips, so five
// corners are dents.
std::vector<Vector2> Star() {
    std::vector<Vector2> out;
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) / 10 * 2 * kPi;
        float r = i % 2 ? 0.4f : 1.0f;
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// Terrain as levels draw it: a ragged top over a flat bottom, clockwise.
std::vector<Vector2> Terrain() {
    std::vector<Vector2> out{{0, 0}};
    for (int i = 0; i <= 30; ++i)
        out.push_back({static_cast<float>(i), 2 + std::sin(i * 1.3f) + (i % 3 == 0 ? 1.5f : 0)});
    out.push_back({30, 0});
    std::reverse(out.begin(), out.end());
    return out;
}

TEST(PolygonDecompositionTest, PiecesAreConvexSmallAndCoverThePolygon) {
    struct Case {
        std::string name;
        std::vector<Vector2> polygon;
        // A lower bound only. For the 20-gon the corner limit sets it: a cut between corners adds
        // two, so two pieces would need 22 corners and hold 16, while three need 24 and hold 24.
        std::size_t minPieces;
    };
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"square with straight and repeated corners",
         {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
         1},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        {"U", {{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 0.5f}, {-1, 0.5f}, {-1, 2}, {-2, 2}}, 3},
        {"octagon", RegularPolygon(8), 1},
        {"20-gon", RegularPolygon(20), 3},
        {"star", Star(), 5},
        {"terrain", Terrain(), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = DecomposeConvex(c.polygon, 8);
        EXPECT_GE(pieces.size(), c.minPieces);
        float covered = 0;
        for (const auto& piece : pieces) {
            ASSERT_GE(piece.size(), 3u);
            ASSERT_LE(piece.size(), 8u);
            for (std::size_t i = 0; i < piece.size(); ++i) {
                // Wraps round the end so that the corners where the piece closes are checked too.
                // Consecutive edges may turn left or run straight on; the tolerance is for
                // rounding.
                Vector2 a = piece[i], b = piece[(i + 1) % piece.size()];
                Vector2 n = piece[(i + 2) % piece.size()];
                EXPECT_GE(Cross(b - a, n - b), -1e-5f) << "not convex at corner " << i + 1;
            }
            EXPECT_GT(SignedArea(piece), 0.0f);
            covered += SignedArea(piece);
            Vector2 centroid;
            for (Vector2 p : piece)
                centroid += p / static_cast<float>(piece.size());
            // A convex piece holds the mean of its corners, so a mean outside the source means
            // that the piece fills a notch.
            EXPECT_TRUE(Inside(centroid, c.polygon));
        }
        // The clockwise square has a negative signed area, hence the abs. A gap makes the sum too
        // small, an overlap too large.
        EXPECT_NEAR(covered, std::abs(SignedArea(c.polygon)), 1e-3f);
    }
}

// Covers too few corners, three on one line, and a path that folds back on itself.
TEST(PolygonDecompositionTest, ShapesWithoutAreaGiveNoPieces) {
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{}, 8).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 1}}, 8).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}, 8).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 0}, {0, 0}}, 8).empty());
}

}  // namespace
}  // namespace bopli
