#pragma once

namespace bopli {

class Engine;

// A service the engine steps each frame (input, physics, tweens, audio, rendering).
// Systems run in ascending Order() within each phase.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int Order() const { return 0; }
    virtual void BeginFrame() {}             // before any component runs: input
    virtual void FixedStep(float /*dt*/) {}  // after the components' fixed updates: physics
    virtual void Update(float /*dt*/) {}     // after the routines: tweens
    virtual void EndFrame() {}               // after late updates and destroys: audio, render
};

}  // namespace bopli
