/*
 * Checks the splitting of outlines into index triples and the convexity test. Simple polygons must
 * give the full number of triangles and the right total area, in either winding. Outlines that
 * cross themselves have no such area to compare, so only their index count is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Triangulate.h"

namespace bopli {
namespace {

// Sums the triangles' areas without their signs, so overlapping triangles or ones outside the
// outline add to the total instead of cancelling out.
float TriangleArea(std::span<const Vector2> p, const std::vector<uint32_t>& t) {
    float area = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector2 a = p[t[i]], b = p[t[i + 1]], c = p[t[i + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Alternates radius 1 and 0.4 in steps of pi / points, giving 2 * points corners, every second one
// a notch. Negating the angle reverses the winding.
std::vector<Vector2> Star(int points, bool clockwise) {
    std::vector<Vector2> star;
    for (int k = 0; k < 2 * points; ++k) {
        const float angle = (clockwise ? -1.0f : 1.0f) * kPi * k / points;
        const float r = k % 2 ? 0.4f : 1.0f;
        star.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return star;
}

TEST(TriangulateTest, SplitsSimplePolygonsIntoTrianglesCoveringTheirArea) {
    struct Case {
        const char* name;
        std::vector<Vector2> polygon;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"clockwise L", {{0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}, {0, 0}}},
        {"star", Star(7, false)},
        {"clockwise star", Star(5, true)},
        {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}}},
        {"comb",
         {{0, 0},
          {5, 0},
          {5, 3},
          {4, 3},
          {4, 1},
          {3, 1},
          {3, 3},
          {2, 3},
          {2, 1},
          {1, 1},
          {1, 3},
          {0, 3}}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> triangles;
        EXPECT_TRUE(Triangulate(c.polygon, triangles)) << c.name;
        // A polygon of n corners splits into n - 2 triangles: the comb's 12 corners give 10
        // triangles, so 30 indices. Collinear corners count too.
        EXPECT_EQ(triangles.size(), 3 * (c.polygon.size() - 2)) << c.name;
        // SignedArea2 is twice the area with a sign for the winding. For the L its magnitude is
        // 10, for an area of 5.
        EXPECT_NEAR(TriangleArea(c.polygon, triangles), std::fabs(SignedArea2(c.polygon)) / 2, 1e-4)
            << c.name;
    }
}

TEST(TriangulateTest, SelfIntersectingOutlinesStillGiveEveryTriangle) {
    std::vector<Vector2> pentagram;
    for (int k = 0; k < 5; ++k) {
        // Steps of 144 degrees visit every second corner of a regular pentagon, so the edges
        // cross.
        const float angle = 4 * kPi * k / 5;
        pentagram.push_back({std::cos(angle), std::sin(angle)});
    }
    const std::vector<Vector2> bowtie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    for (const auto& outline : {pentagram, bowtie}) {
        std::vector<uint32_t> triangles;
        // The result is ignored on purpose; only the index count is required here, 9 for the
        // pentagram and 6 for the bowtie.
        Triangulate(outline, triangles);
        EXPECT_EQ(triangles.size(), 3 * (outline.size() - 2));
    }
    std::vector<uint32_t> none;
    EXPECT_FALSE(Triangulate(std::vector<Vector2>{{0, 0}, {1, 1}}, none));
    EXPECT_TRUE(none.empty());
}

TEST(TriangulateTest, ConvexityNeedsOneTurnDirectionAndOneWinding) {
    EXPECT_TRUE(IsConvex(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_TRUE(IsConvex(std::vector<Vector2>{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_TRUE(IsConvex(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}, {1, 1}}));  // collinear
    // The outline turns back at (1, 1), against the direction of its other corners.
    EXPECT_FALSE(IsConvex(std::vector<Vector2>{{0, 0}, {2, 1}, {0, 2}, {1, 1}}));
    // A pentagram turns the same way at every point but winds twice.
    std::vector<Vector2> pentagram;
    for (int k = 0; k < 5; ++k) {
        const float angle = 4 * kPi * k / 5;
        pentagram.push_back({std::cos(angle), std::sin(angle)});
    }
    // Five turns of 144 degrees make 720, where a convex outline makes 360.
    EXPECT_FALSE(IsConvex(pentagram));
}

}  // namespace
}  // namespace bopli
