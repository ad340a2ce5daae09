/*
 * Records on a routine's promise what it waits for as it suspends: the kind of wait plus a wake
 * time, frame number or condition, to be polled later.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace bopli {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine failed: {}", e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
    // A failed routine never reaches its final suspend, so its parent is not resumed.
    std::terminate();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Seconds;
    p.wakeTime = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::SecondsRealtime;
    p.wakeTime = Time::unscaledTime() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Frame;
    // Suspended in frame 10, it is due from frame 11, so another poll within frame 10 leaves it
    // waiting.
    p.wakeFrame = Time::frameCount() + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Until;
    p.until = std::move(condition);
}

}  // namespace bopli
