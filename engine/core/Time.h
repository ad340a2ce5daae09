#pragma once

namespace bopli {

// Game clock, advanced once per frame by the engine. Scaled time follows timeScale;
// unscaled time follows the frame's real length.
class Time {
public:
    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;

    static float time() { return static_cast<float>(s_time); }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static float deltaTime() { return s_inFixedStep ? kFixedDeltaTime : s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    static long frameCount() { return s_frameCount; }

    // While physics steps run, deltaTime is the fixed step.
    static void SetInFixedStep(bool inFixed) { s_inFixedStep = inFixed; }

    static void Reset();
    static void Advance(float unscaledDelta);

private:
    // Summed in double: summed in float, 1/60 s steps drift, so that waits end a frame late
    // after seconds and the clock is seconds off after hours.
    static inline double s_time = 0;
    static inline double s_unscaledTime = 0;
    static inline float s_deltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline float s_timeScale = 1;
    static inline long s_frameCount = 0;
    static inline bool s_inFixedStep = false;
};

}  // namespace bopli
