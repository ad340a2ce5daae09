#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Routine.h"

namespace bopli {

// The result of an operation that completes later, on the main thread. Copies share one
// state, so the completion handler stays safe to call after the routine waiting for it is gone.
// In a routine: `T value = co_await result;` waits (tested once per frame) and takes the value.
template <typename T>
class AsyncResult {
public:
    AsyncResult() : m_state(std::make_shared<std::optional<T>>()) {}

    bool isDone() const { return m_state->has_value(); }

    // Hands over the result; call it once, on the main thread.
    std::function<void(T)> Completer() const {
        return [state = m_state](T value) { *state = std::move(value); };
    }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<std::optional<T>> state;
            bool await_ready() const noexcept { return state->has_value(); }
            void await_suspend(Routine::Handle h) const {
                WaitUntil{[state = state] { return state->has_value(); }}.await_suspend(h);
            }
            T await_resume() const { return std::move(**state); }
        };
        return Awaiter{m_state};
    }

private:
    std::shared_ptr<std::optional<T>> m_state;
};

}  // namespace bopli
