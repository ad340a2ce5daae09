#include "engine/core/SmoothDamp.h"

#include <gtest/gtest.h>

namespace bopli {
namespace {

TEST(SmoothDampTest, ApproachesWithoutOvershootAndStopsAtTheTarget) {
    Vector3 position, velocity;
    const Vector3 target{10, -4, 0};
    float previous = 0;
    for (int i = 0; i < 120; ++i) {
        position = SmoothDamp(position, target, velocity, 0.3f, 1.0f / 60);
        ASSERT_GE(position.x, previous - 1e-5f);  // monotonic approach
        ASSERT_LE(position.x, target.x + 1e-5f);
        previous = position.x;
    }
    EXPECT_NEAR(position.x, 10, 0.01f);
    EXPECT_NEAR(position.y, -4, 0.01f);
    // One step of the published spring from rest: 0.05 s smoothing, one 1/60 s frame.
    Vector3 v;
    Vector3 r = SmoothDamp({0, 0, 0}, {1, 0, 0}, v, 0.05f, 1.0f / 60);
    const float x = 40.0f / 60, e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    EXPECT_NEAR(r.x, 1 + (-1 + 40.0f * -1 / 60) * e, 1e-5f);
}

}  // namespace
}  // namespace bopli
