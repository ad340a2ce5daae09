/*
 * Computes easing curves as pure functions without shared state. Evaluate clamps the progress and
 * picks the formula. Most families are built from one basic curve: its mirror 1 - f(1 - t) gives
 * the opposite direction, and two half-size copies joined at t = 0.5 give the InOut form.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace bopli {

namespace {

constexpr float kBackOvershoot = 1.70158f;
// With this factor InBack dips to about -0.2 instead of -0.1; InOutBack halves that, so its
// overshoot stays at about 0.1.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;
constexpr float kHalfPi = kPi / 2;

// Expects n of at least 1; a smaller n would still return t.
float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i)
        r *= t;
    return r;
}

// The polynomial family: t^n in, its mirror out, and the two halves joined.
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
// The second half mirrors the first: for t = 0.75 and n = 2, 2 - 2t is 0.5, its square halved is
// 0.125, and the result is 0.875.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

float InElastic(float t, float period) {
    // The formula does not reach 0 at t = 0, as its amplitude there is still 2^-10, so the ends
    // are returned exactly.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    // A quarter period of shift puts the sine at -1 when t = 1, so the curve arrives at 1.
    const float s = period / 4;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / period);
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Negative while t is below s / (s + 1), about 0.63 for the plain overshoot, then climbs to 1 at t
// = 1.
float InBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Besides fixing the end values, the clamp keeps the square roots of the Circ curves from
    // getting a negative argument.
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // 2^-10 is left at t = 0, hence the exact zero; OutExpo has the same gap at t = 1.
            return t <= 0 ? 0.0f : std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1.0f : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1)
                return t;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InBack:
            return InBack(t, kBackOvershoot);
        case Ease::OutBack:
            return 1 - InBack(1 - t, kBackOvershoot);
        case Ease::InOutBack:
            return t < 0.5f ? InBack(2 * t, kBackInOutOvershoot) / 2
                            : 1 - InBack(2 - 2 * t, kBackInOutOvershoot) / 2;
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return 1 - InElastic(1 - t, kElasticPeriod);
        case Ease::InOutElastic:
            return t < 0.5f ? InElastic(2 * t, kElasticInOutPeriod) / 2
                            : 1 - InElastic(2 - 2 * t, kElasticInOutPeriod) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumeration, which is treated as linear.
    return t;
}

}  // namespace bopli
