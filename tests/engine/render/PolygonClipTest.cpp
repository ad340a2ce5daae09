/*
 * Checks polygon clipping by the area that is left, and circle outlines by their distance from the
 * true circle. Areas make the checks independent of the vertex the result starts at and of its
 * winding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/PolygonClip.h"
#include "engine/render/Triangulate.h"

namespace bopli {
namespace {

// SignedArea2 is twice the area, with a sign that depends on the winding.
float Area(const std::vector<Vector2>& polygon) {
    return std::fabs(SignedArea2(polygon)) / 2;
}

TEST(PolygonClipTest, KeepsThePartInsideTheConvexPolygonWhicheverWayRound) {
    const std::vector<Vector2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    std::vector<Vector2> half{{2, -1}, {5, -1}, {5, 5}, {2, 5}};
    EXPECT_FLOAT_EQ(Area(ClipToConvex(square, half)), 8);
    std::reverse(half.begin(), half.end());
    EXPECT_FLOAT_EQ(Area(ClipToConvex(square, half)), 8);

    // A concave L keeps its notch.
    const std::vector<Vector2> l{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
    // The lower strip adds 2 by 1 and the upright 1 by 1.
    EXPECT_FLOAT_EQ(Area(ClipToConvex(l, {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}})), 3);

    const std::vector<Vector2> far{{10, 10}, {11, 10}, {11, 11}};
    EXPECT_TRUE(ClipToConvex(far, square).empty());
}

TEST(PolygonClipTest, CircleOutlinesHugTheCircle) {
    const std::vector<Vector2> circle = CircleOutline({5, 5}, 40);
    ASSERT_GE(circle.size(), 16u);
    for (std::size_t i = 0; i < circle.size(); ++i) {
        EXPECT_NEAR(Vector2::Distance(circle[i], {5, 5}), 40, 1e-3f);
        const Vector2 middle = (circle[i] + circle[(i + 1) % circle.size()]) * 0.5f;
        // Chord middles sag inwards the most; 16 segments would sag by about 0.77, so this bound
        // asks for about 29.
        EXPECT_NEAR(Vector2::Distance(middle, {5, 5}), 40, 0.25f);
    }
}

}  // namespace
}  // namespace bopli
