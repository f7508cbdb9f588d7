#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Routine.h"

// The waits a routine can co_await. Every wait lasts at least until the next frame, except
// WaitForEndOfFrame, which resumes at the end of the current frame when awaited before it.
namespace Engine {

namespace RoutineWaits {
// Fills in the wait of the suspending routine from the current runtime's clocks.
void Begin(Routine::Handle routine, RoutineWait::Kind kind, double seconds = 0.0);
void BeginCondition(Routine::Handle routine, RoutineWait::Kind kind,
                    std::function<bool()> condition);
}  // namespace RoutineWaits

// One frame: resumes after the next frame's Update.
struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWaits::Begin(h, RoutineWait::Kind::Frame);
    }
    void await_resume() const noexcept {}
};

// Resumes after drawing, at the end of this frame (or of the next one when awaited at the end).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWaits::Begin(h, RoutineWait::Kind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

// Seconds of scaled game time: stretched by Time::timeScale, frozen while it is 0.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWaits::Begin(h, RoutineWait::Kind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWaits::Begin(h, RoutineWait::Kind::Realtime, seconds);
    }
    void await_resume() const noexcept {}
};

// Checked once per frame, from the next frame on, until the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineWaits::BeginCondition(h, RoutineWait::Kind::Until, std::move(condition));
    }
    void await_resume() const noexcept {}
};

// Checked once per frame, from the next frame on, while the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineWaits::BeginCondition(h, RoutineWait::Kind::While, std::move(condition));
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
