/*
 * Checks how collider shapes turn into physics fixtures and how those fixtures behave in queries
 * and collisions. The tests place objects in a shared world, then ask it with point overlaps and
 * raycasts, or let bodies move for a number of steps and read where they end up. Where a test
 * changes a transform's scale, it calls SyncTransforms before it reads bounds or fixtures, because
 * the collider picks up the new scale there.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PolygonCollider2D.h"

namespace bopli {
namespace {

using ShapeTest = PhysicsTest;

TEST_F(ShapeTest, ConcavePolygonHoldsABallInItsNotch) {
    // A U: two prongs 1 wide with a notch 2 wide and 1.5 deep between them.
    auto& u = Object("u", {0, 0}).AddComponent<PolygonCollider2D>();
    u.SetPoints({{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 0.5f}, {-1, 0.5f}, {-1, 2}, {-2, 2}});
    // Box2D polygons are convex, so the outline has to be cut up. The inner corners at (1, 0.5)
    // and (-1, 0.5) need a base and two prongs, hence three pieces at least.
    EXPECT_GE(u.fixtures().size(), 3u);
    EXPECT_EQ(world.OverlapPoint({0, 1}), nullptr);
    EXPECT_EQ(world.OverlapPoint({1.5f, 1}), &u);
    EXPECT_EQ(world.OverlapPoint({0, 0.25f}), &u);
    // The first ray falls through the open notch to its floor at 0.5, the second meets the top of
    // the right prong at 2.
    EXPECT_NEAR(world.Raycast({0, 3}, {0, -1})->point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(world.Raycast({1.5f, 3}, {0, -1})->point.y, 2.0f, 1e-4f);
    Bounds2D b = u.bounds();
    EXPECT_NEAR(b.min().x, -2.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 2.0f, 1e-4f);

    Rigidbody2D& ball = Ball("ball", {0.3f, 4}, 0.4f);
    Step(180);
    // A ball of radius 0.4 on the floor at 0.5 has its centre at 0.9. The notch walls at -1 and 1
    // keep that centre within 0.6 of the middle.
    EXPECT_NEAR(ball.position().y, 0.9f, 0.02f);
    EXPECT_GT(ball.position().x, -0.6f);
    EXPECT_LT(ball.position().x, 0.6f);
}

TEST_F(ShapeTest, ClockwisePolygonsWithManyCornersWork) {
    std::vector<Vector2> circle;
    for (int i = 0; i < 20; ++i) {
        float a = -static_cast<float>(i) / 20 * 2 * kPi;  // clockwise
        circle.push_back({2 * std::cos(a), 2 * std::sin(a)});
    }
    auto& round = Object("round", {0, 0}).AddComponent<PolygonCollider2D>();
    round.SetPoints(circle);
    // A Box2D polygon has at most 8 corners, which is 6 triangles. The outline makes 18 triangles,
    // so three pieces is the minimum.
    EXPECT_GE(round.fixtures().size(), 3u);  // 20 corners do not fit one Box2D polygon
    for (float angle : {0.1f, 1.0f, 2.5f, 4.0f, 5.5f}) {
        Vector2 dir{std::cos(angle), std::sin(angle)};
        auto hit = world.Raycast(dir * 5, -dir);
        ASSERT_TRUE(hit);
        // From 5 away to a radius of 2 leaves 3. The flat sides lie up to 2 * (1 - cos 9°), about
        // 0.025, inside the true circle, which the tolerance covers.
        EXPECT_NEAR(hit->distance, 3.0f, 0.03f);
    }
}

TEST_F(ShapeTest, EdgeColliderIsSolidFromBothSides) {
    auto& edge = Object("edge", {0, 0}).AddComponent<EdgeCollider2D>();
    edge.SetPoints({{-5, 0}, {0, 0}, {0, 0}, {5, 1}});  // a repeated point is dropped
    Rigidbody2D& above = Ball("above", {-2, 2});
    GameObject& crate = Object("crate", {-4, 2});
    crate.AddComponent<BoxCollider2D>();
    auto& crateBody = crate.AddComponent<Rigidbody2D>();
    Rigidbody2D& below = Ball("below", {-2, -2});
    below.SetGravityScale(-1);  // falls up
    Step(120);
    EXPECT_NEAR(above.position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crateBody.position().y, 0.5f, 0.02f);
    EXPECT_NEAR(below.position().y, -0.5f, 0.02f);

    auto hit = world.Raycast({2.5f, 5}, {0, -1});
    ASSERT_TRUE(hit);
    // The second segment climbs 1 over 5, so at x = 2.5 it is 0.5 high, and rays from above and
    // from below must agree on that.
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
    hit = world.Raycast({2.5f, -5}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
    EXPECT_EQ(edge.body()->GetMass(), 0.0f);
}

TEST_F(ShapeTest, EdgeStaysSolidForABodyThatGoesAroundItsEnd) {
    Object("edge", {0, 0}).AddComponent<EdgeCollider2D>().SetPoints({{-1, 0}, {1, 0}});
    // The ball's left side is at 1.35 - 0.3 = 1.05, so it passes the end at x = 1 with a gap of
    // 0.05 and no contact.
    Rigidbody2D& ball = Ball("ball", {1.35f, 0.35f}, 0.3f);  // beside the end, above it
    ball.SetGravityScale(0);
    auto& log = ball.gameObject().AddComponent<ContactRecorder>();
    ball.SetVelocity({0, -2});
    Step(21);  // down past the end, never far from the edge
    EXPECT_LT(ball.position().y, -0.3f);
    EXPECT_EQ(log.collisionEnter, 0);
    ball.SetVelocity({-2, 1});  // up into it from below
    Step(60);
    EXPECT_EQ(log.collisionEnter, 1);
    EXPECT_LT(ball.position().y, 0.0f);
}

TEST_F(ShapeTest, CircleRadiusFollowsTheLargerScaleAxis) {
    GameObject& o = Object("o", {1, 1});
    auto& circle = o.AddComponent<CircleCollider2D>();
    circle.SetOffset({1, 0});
    o.transform().SetLocalScale({2, 3, 1});
    world.SyncTransforms();
    Bounds2D b = circle.bounds();
    // The centre is 1 + 1 * 2 = 3, using the x scale alone, while the radius of 0.5 takes the
    // larger scale, 3, and becomes 1.5 on both axes.
    EXPECT_NEAR(b.center.x, 3.0f, 1e-5f);  // the offset scales too
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 1.5f, 1e-5f);
}

TEST_F(ShapeTest, DegenerateShapesMakeNoFixtures) {
    auto& flat = Object("flat", {0, 0}).AddComponent<PolygonCollider2D>();
    flat.SetPoints({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(flat.fixtures().empty());
    auto& box = Object("box", {0, 0}).AddComponent<BoxCollider2D>();
    box.transform().SetLocalScale({0, 1, 1});
    world.SyncTransforms();
    EXPECT_TRUE(box.fixtures().empty());
    // A collider that lost its fixture to a zero scale gets one again once the scale is usable.
    box.transform().SetLocalScale({1, 1, 1});
    world.SyncTransforms();
    EXPECT_EQ(box.fixtures().size(), 1u);
    auto& edge = Object("edge", {0, 0}).AddComponent<EdgeCollider2D>();
    // The two points are closer than Box2D's linear slop of 0.005, so no usable segment is left.
    edge.SetPoints({{0, 0}, {0.001f, 0}});
    EXPECT_TRUE(edge.fixtures().empty());
}

}  // namespace
}  // namespace bopli
