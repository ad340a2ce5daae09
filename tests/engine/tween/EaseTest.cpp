/*
 * Checks the easing curves in three ways: against a table of known values, by properties that hold
 * across the enum, and by feeding progress outside 0 to 1. The property test walks the enum by
 * number, so it depends on the order of the enumerators.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace bopli {
namespace {

// One curve with its expected results at progress 0, 0.25, 0.5 and 1; the name only labels
// failures.
struct EaseRow {
    Ease ease;
    const char* name;
    float at0, at25, at50, at100;
};

// Values of the standard equations, worked out independently.
constexpr EaseRow kEases[] = {
    {Ease::Linear, "Linear", 0, 0.25f, 0.5f, 1},
    {Ease::OutQuad, "OutQuad", 0, 0.4375f, 0.75f, 1},
    {Ease::InQuart, "InQuart", 0, 0.00390625f, 0.0625f, 1},
    {Ease::OutQuart, "OutQuart", 0, 0.68359375f, 0.9375f, 1},
    {Ease::InQuint, "InQuint", 0, 0.0009765625f, 0.03125f, 1},
    {Ease::InOutQuint, "InOutQuint", 0, 0.015625f, 0.5f, 1},
    {Ease::InBack, "InBack", 0, -0.0641365625f, -0.0876975f, 1},
    {Ease::OutBack, "OutBack", 0, 0.8174096875f, 1.0876975f, 1},
    {Ease::InOutBack, "InOutBack", 0, -0.0996818f, 0.5f, 1},
    {Ease::InOutSine, "InOutSine", 0, 0.1464466f, 0.5f, 1},
    {Ease::InExpo, "InExpo", 0, 0.0055243f, 0.03125f, 1},
    {Ease::OutCirc, "OutCirc", 0, 0.6614378f, 0.8660254f, 1},
    {Ease::OutElastic, "OutElastic", 0, 0.9116117f, 1.015625f, 1},
    {Ease::OutBounce, "OutBounce", 0, 0.47265625f, 0.765625f, 1},
};

TEST(EaseTest, StandardValues) {
    for (const EaseRow& row : kEases) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(Evaluate(row.ease, 0), row.at0, 1e-6f);
        EXPECT_NEAR(Evaluate(row.ease, 0.25f), row.at25, 1e-5f);
        EXPECT_NEAR(Evaluate(row.ease, 0.5f), row.at50, 1e-5f);
        EXPECT_NEAR(Evaluate(row.ease, 1), row.at100, 1e-6f);
    }
}

// Every curve starts at 0, ends at 1, and its Out form mirrors its In form.
TEST(EaseTest, EndpointsAndInOutMirror) {
    // Reaches each curve only while the enumerators are contiguous, with Linear first and
    // InOutBounce last.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-6f);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-6f);
    }
    // The step of 3 relies on each family being declared as In, Out, InOut.
    for (int in = static_cast<int>(Ease::InSine); in <= static_cast<int>(Ease::InBounce); in += 3) {
        const Ease inEase = static_cast<Ease>(in);
        const Ease outEase = static_cast<Ease>(in + 1);
        for (float t : {0.1f, 0.3f, 0.6f, 0.9f}) {
            SCOPED_TRACE(testing::Message() << in << " at " << t);
            // For the quadratic pair at 0.3: Out gives 0.51, and 1 minus In at 0.7 is 1 - 0.49,
            // also 0.51.
            EXPECT_NEAR(Evaluate(outEase, t), 1 - Evaluate(inEase, 1 - t), 1e-5f);
        }
    }
}

TEST(EaseTest, ProgressOutsideTheUnitRangeIsClamped) {
    EXPECT_EQ(Evaluate(Ease::OutBack, -0.5f), 0);
    // Unclamped, the square of 2 would give 4.
    EXPECT_EQ(Evaluate(Ease::InQuad, 2), 1);
}

}  // namespace
}  // namespace bopli
