#pragma once

namespace bopli {

// Easing curves: the standard (Penner) equations, mapping progress 0..1 to 0..1.
// Back curves overshoot by 1.70158; elastic curves use a period of 0.3 (0.45 for InOut).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased value at progress t (clamped to 0..1). Evaluate(e, 0) = 0, Evaluate(e, 1) = 1.
float Evaluate(Ease ease, float t);

}  // namespace bopli
