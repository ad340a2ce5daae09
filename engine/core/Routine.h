#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace bopli {

// A timed routine: a C++20 coroutine owned by a component and resumed by the engine
// once per frame, after the frame updates. Write routines as member functions:
//   Routine Blink() { co_await WaitForSeconds(1); Hide(); }
// and start them with Component::StartRoutine. A routine may co_await another Routine,
// which then runs to its end before the caller continues.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, Seconds, SecondsRealtime, Frame, Until };

    struct promise_type {
        Wait wait = Wait::None;
        float wakeTime = 0;
        long wakeFrame = 0;
        std::function<bool()> until;
        Handle child;   // sub-routine being awaited
        Handle parent;  // routine awaiting this one

        ~promise_type() {
            if (child)
                child.destroy();
        }
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    Handle parent = h.promise().parent;
                    if (parent)
                        return parent;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeParent{};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(m_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // Awaiting a routine runs it to its end as a sub-routine.
    auto operator co_await() && {
        struct Awaiter {
            Handle child;
            Handle parent;
            bool await_ready() const noexcept { return !child; }
            std::coroutine_handle<> await_suspend(Handle caller) noexcept {
                parent = caller;
                child.promise().parent = caller;
                caller.promise().child = child;
                return child;
            }
            void await_resume() noexcept {
                if (!parent)
                    return;
                parent.promise().child.destroy();  // finished, suspended at its end
                parent.promise().child = {};
            }
        };
        return Awaiter{Release(), {}};
    }

private:
    void Reset() {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Waits the given seconds of scaled game time.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits the given seconds of unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is tested once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace bopli
