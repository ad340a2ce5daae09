/*
 * Checks the world's ray, circle, box and overlap queries against three unit boxes in a row, each
 * on its own layer. No test here calls Step, so new colliders and changed settings have to show in
 * the very next query. Casts return an optional-like hit that is empty on a miss; overlaps return
 * a collider or null.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTestScene.h"

namespace bopli {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Boxes centred at x = 3, 6, 9 on layers 0, 1, 2.
    void SetUp() override {
        // The faces lie at 2.5 and 3.5, 5.5 and 6.5, 8.5 and 9.5, which the expected values below
        // use. Layer and index match, so LayerBit(i) selects boxes[i].
        for (int i = 0; i < 3; ++i)
            boxes.push_back(&StaticBox("box" + std::to_string(i), {3.0f * (i + 1), 0}, {1, 1}, i));
    }
    std::vector<BoxCollider2D*> boxes;
};

TEST_F(QueryTest, RaycastReturnsTheClosestHitThatPassesTheMask) {
    struct Case {
        Vector2 origin;
        Vector2 direction;
        uint32_t mask;
        int box;  // -1: no hit
        Vector2 point;
        Vector2 normal;
        float distance;
    };
    // When the ray starts inside a box there is no face to report, so the point is the origin and
    // the normal is the reversed direction. In the last row the first box is masked out, and the
    // distance is 5.5 - 3.2 = 2.3.
    const Case cases[] = {
        {{0, 0}, {1, 0}, PhysicsWorld::kAllLayers, 0, {2.5f, 0}, {-1, 0}, 2.5f},
        {{0, 0}, {2, 0}, ~LayerBit(0), 1, {5.5f, 0}, {-1, 0}, 5.5f},  // direction is normalised
        {{0, 0}, {1, 0}, LayerBit(2), 2, {8.5f, 0}, {-1, 0}, 8.5f},
        {{12, 0}, {-1, 0}, PhysicsWorld::kAllLayers, 2, {9.5f, 0}, {1, 0}, 2.5f},
        {{3, 5}, {0, -1}, PhysicsWorld::kAllLayers, 0, {3, 0.5f}, {0, 1}, 4.5f},
        {{0, 0}, {1, 0}, 0, -1, {}, {}, 0},
        {{0, 2}, {1, 0}, PhysicsWorld::kAllLayers, -1, {}, {}, 0},
        // Starting inside a box hits it at once, unless the mask leaves it out.
        {{3.2f, 0}, {1, 0}, PhysicsWorld::kAllLayers, 0, {3.2f, 0}, {-1, 0}, 0},
        {{3.2f, 0}, {1, 0}, ~LayerBit(0), 1, {5.5f, 0}, {-1, 0}, 2.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "origin " << c.origin.x << "," << c.origin.y << " mask " << c.mask);
        auto hit = world.Raycast(c.origin, c.direction, 20, c.mask);
        if (c.box < 0) {
            EXPECT_FALSE(hit);
            continue;
        }
        // Stops the test on a miss, since the lines below read through hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, boxes[c.box]);
        EXPECT_NEAR(hit->point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit->point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        // The fraction is relative to the cast length of 20: a hit at 2.5 gives 0.125.
        EXPECT_NEAR(hit->fraction, c.distance / 20, 1e-5f);
    }
}

TEST_F(QueryTest, RaycastLengthAndStartInsideSetting) {
    // The nearest face is at 2.5, so 2.4 falls just short and 2.6 reaches it.
    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 2.4f));
    EXPECT_TRUE(world.Raycast({0, 0}, {1, 0}, 2.6f));
    EXPECT_TRUE(world.Raycast({0, 0}, {1, 0}));  // unlimited
    // A zero direction cannot be normalised and counts as a miss.
    EXPECT_FALSE(world.Raycast({0, 0}, {0, 0}));

    world.SetQueriesStartInColliders(false);
    // The ray starts inside the first box, which is now passed over altogether instead of being
    // hit on the way out.
    auto hit = world.Raycast({3.2f, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, boxes[1]);
}

TEST_F(QueryTest, TriggersAreSkippedUnlessQueriesHitTriggers) {
    // The zone covers x from 1 to 2, in front of the first box, so a ray that sees triggers stops
    // at 1.
    StaticBox("zone", {1.5f, 0}, {1, 1}).SetIsTrigger(true);
    auto hit = world.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, boxes[0]);
    EXPECT_EQ(world.OverlapPoint({1.5f, 0}), nullptr);
    world.SetQueriesHitTriggers(true);
    hit = world.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 1.0f, 1e-4f);
    EXPECT_NE(world.OverlapPoint({1.5f, 0}), nullptr);
}

TEST_F(QueryTest, CircleCastHitsTheLedgeBelowButNotTheWallBeside) {
    BoxCollider2D& ledge = StaticBox("ledge", {0, -10.5f}, {4, 1});  // top at y = -10
    StaticBox("wall", {1.2f, -8.5f}, {1, 3});                        // 0.2 right of the ball
    const Vector2 down{0, -1};

    auto hit = world.CircleCast({0, -9.45f}, 0.5f, down, 0.1f);  // 0.05 above the ledge
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ledge);
    EXPECT_NEAR(hit->distance, 0.05f, 0.005f);
    // The point is where the surfaces touch, not the circle's centre, which would be at -9.5.
    EXPECT_NEAR(hit->point.y, -10.0f, 0.005f);
    EXPECT_NEAR(hit->point.x, 0.0f, 0.005f);
    EXPECT_NEAR(hit->normal.x, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);

    EXPECT_FALSE(world.CircleCast({0, -9.0f}, 0.5f, down, 0.3f));  // ledge 0.5 below: too far
    hit = world.CircleCast({0, -9.0f}, 0.5f, down, 2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ledge);
    EXPECT_NEAR(hit->distance, 0.5f, 0.005f);
    // 0.5 travelled out of a cast of 2.
    EXPECT_NEAR(hit->fraction, 0.25f, 0.005f);

    // Sideways the wall is the nearer.
    hit = world.CircleCast({0, -9.0f}, 0.5f, {1, 0}, 1);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 0.2f, 0.005f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    // The wall's left face: 1.2 - 0.5. The circle's edge starts at 0.5, which leaves the gap of
    // 0.2.
    EXPECT_NEAR(hit->point.x, 0.7f, 0.005f);
    // Ledge and wall are both on layer 0, so this mask leaves nothing in the way.
    EXPECT_FALSE(world.CircleCast({0, -9.0f}, 0.5f, {1, 0}, 1, ~LayerBit(0)));
}

TEST_F(QueryTest, CastsStartingInsideHitAtDistanceZero) {
    // The circle reaches down to y = 0.3 and the box up to 0.5, so they overlap from the start.
    // The cast moves away from the box, yet still reports it, with the reversed direction as
    // normal.
    auto hit = world.CircleCast({3, 0.8f}, 0.5f, {0, 1}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, boxes[0]);
    EXPECT_EQ(hit->distance, 0.0f);
    EXPECT_EQ(hit->normal, Vector2(0, -1));
    world.SetQueriesStartInColliders(false);
    EXPECT_FALSE(world.CircleCast({3, 0.8f}, 0.5f, {0, 1}, 5));
}

TEST_F(QueryTest, BoxCastAndOverlaps) {
    auto hit = world.BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, boxes[0]);
    // The cast box's leading face starts at 0.5 and meets the face at 2.5.
    EXPECT_NEAR(hit->distance, 2.0f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);

    EXPECT_EQ(world.OverlapPoint({6.2f, 0.3f}), boxes[1]);
    EXPECT_EQ(world.OverlapPoint({6.2f, 0.3f}, ~LayerBit(1)), nullptr);
    EXPECT_EQ(world.OverlapPoint({4.5f, 0}), nullptr);
    // The point is 1 away from both the first and the second box. Radius 1.1 touches both, so the
    // mask decides which one is returned; 0.9 touches neither.
    EXPECT_EQ(world.OverlapCircle({4.5f, 0}, 1.1f, LayerBit(1)), boxes[1]);
    EXPECT_EQ(world.OverlapCircle({4.5f, 0}, 0.9f), nullptr);
}

TEST_F(QueryTest, DisabledCollidersAreNotFound) {
    boxes[0]->SetEnabled(false);
    auto hit = world.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, boxes[1]);
    // Deactivating the object must hide the collider just as disabling the component does.
    boxes[1]->gameObject().SetActive(false);
    hit = world.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, boxes[2]);
    boxes[0]->SetEnabled(true);
    EXPECT_EQ(world.Raycast({0, 0}, {1, 0})->collider, boxes[0]);
}

}  // namespace
}  // namespace bopli
