#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"

namespace bopli {

// Keys and pointers for this frame. BeginFrame samples the backend, so everything read
// during a frame is stable. Without a backend nothing is ever held.
//   auto& input = Engine::Current().System<Input>();
//   if (input.GetKeyDown(Key::Space)) Jump();
class Input : public EngineSystem {
public:
    int Order() const override { return -100; }
    void BeginFrame() override;

    // Replaces the backend; the state it left behind stays until the new one changes it.
    template <typename T>
    T& SetBackend(std::unique_ptr<T> backend) {
        T& ref = *backend;
        m_backend = std::move(backend);
        return ref;
    }

    InputBackend* backend() const { return m_backend.get(); }

    bool GetKey(Key key) const { return m_state.held(key); }         // held this frame
    bool GetKeyDown(Key key) const { return m_state.pressed(key); }  // pressed this frame

    bool GetButton(PadButton button) const { return m_state.held(button); }
    bool GetButtonDown(PadButton button) const { return m_state.pressed(button); }

    // What was typed this frame (UTF-8); '\b' stands for a backspace, '\n' for a return.
    const std::string& inputString() const { return m_state.text(); }

    int touchCount() const { return static_cast<int>(m_state.touches().size()); }
    const std::vector<Touch>& touches() const { return m_state.touches(); }
    Vector2 pointerPosition() const { return m_state.pointerPosition(); }

private:
    std::unique_ptr<InputBackend> m_backend;
    InputState m_state;
};

}  // namespace bopli
