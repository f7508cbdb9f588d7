/*
 * Links nested routines into a chain: child points inward to the one being awaited, continuation
 * points outward to the one waiting. Resume enters the chain at its innermost end, and a routine
 * that finishes hands control straight to its continuation.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Debug.h"

namespace Engine {

co::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    if (finished.promise().continuation) {
        return finished.promise().continuation;
    }
    return co::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (continuation) {
        exception = std::current_exception();  // the awaiting routine rethrows it
        return;
    }
    // A top-level routine that throws ends there; the frame loop goes on.
    Debug::LogException(std::current_exception());
}

co::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
    outer = &awaiting.promise();
    outer->child = &inner.handle_.promise();
    outer->wait = RoutineWait{};
    outer->wait.kind = RoutineWait::Kind::Child;
    inner.handle_.promise().continuation = awaiting;
    return inner.handle_;
}

void Routine::NestedAwaiter::await_resume() {
    // outer is null when await_ready let the co_await pass without suspending, so there is no link
    // to undo.
    if (outer != nullptr) {
        outer->child = nullptr;
        outer->wait = RoutineWait{};
    }
    if (inner.handle_ && inner.handle_.promise().exception) {
        std::rethrow_exception(inner.handle_.promise().exception);
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        // An awaited routine is owned by the awaiter inside this frame, so destroying the
        // outermost frame frees the nested ones too.
        handle_.destroy();
    }
}

Routine::promise_type* Routine::Leaf() const {
    if (!handle_) {
        return nullptr;
    }
    promise_type* at = &handle_.promise();
    while (at->child != nullptr) {
        at = at->child;
    }
    return at;
}

bool Routine::Resume() {
    if (done()) {
        return false;
    }
    promise_type* leaf = Leaf();
    // Cleared before resuming because the routine writes its next wait while it runs.
    leaf->wait = RoutineWait{};
    Handle::from_promise(*leaf).resume();
    // Asks the outermost routine: the leaf may have ended while its callers still have work to do.
    return !handle_.done();
}

}  // namespace Engine
