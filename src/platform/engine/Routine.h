#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/CoroutineSupport.h"

namespace Engine {

// What a Task shares with the routine that awaits it: whether it has finished.
struct TaskStateBase {
    virtual ~TaskStateBase() = default;
    std::atomic<bool> done{false};
};

// What a suspended routine waits for; the runtime checks it at the routine step of each frame
// (or at the end-of-frame step for EndOfFrame).
struct RoutineWait {
    enum class Kind { None, Frame, EndOfFrame, Seconds, Realtime, Until, While, Task, Child };
    Kind kind = Kind::None;
    int64_t frame = 0;   // frame the wait began in (Frame, EndOfFrame: first frame to resume in)
    double until = 0.0;  // Seconds: scaled time; Realtime: real seconds since start-up
    std::function<bool()> condition;
    std::shared_ptr<TaskStateBase> task;
};

// A routine: a C++20 coroutine that belongs to a component and waits across frames. Write it
// as a member function returning Engine::Routine and start it with StartCoroutine:
//
//     Engine::Routine IEEndGame(float delay) {
//         co_await Engine::WaitForSeconds{delay};
//         co_await IEShowPanel();   // a nested routine runs to its end first
//         ...
//     }
//     StartCoroutine(IEEndGame(0.25f));
//
// Prefer member functions over lambdas: a lambda's captures die with the lambda object, which
// is gone long before the routine resumes.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        co::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        promise_type* child = nullptr;        // the nested routine this one awaits
        co::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // Awaiting a nested routine: it starts at once and the outer routine continues when it ends
    // (an error thrown inside comes out of the co_await).
    struct NestedAwaiter;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    NestedAwaiter operator co_await() &&;

    // The routine's innermost awaited routine: the one whose wait decides when to resume.
    promise_type* Leaf() const;
    // Resumes the innermost routine; returns false once the whole routine has finished.
    bool Resume();

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Routine::NestedAwaiter {
    Routine inner;
    promise_type* outer = nullptr;
    bool await_ready() const noexcept { return !inner.handle_ || inner.handle_.done(); }
    co::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume();
};

inline Routine::NestedAwaiter Routine::operator co_await() && {
    return NestedAwaiter{std::move(*this)};
}

}  // namespace Engine
