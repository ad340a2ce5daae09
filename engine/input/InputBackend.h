#pragma once

namespace bopli {

class InputState;

// A source of input: a device layer (SDL events), a replayed script, or a test.
// Sample is called once per frame, before any component runs, and applies what happened
// since the previous frame to the state.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Sample(InputState& state) = 0;
};

}  // namespace bopli
