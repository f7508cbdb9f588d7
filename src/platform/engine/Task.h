#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/MainThread.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace Engine {

template <class T>
class Task;

namespace TaskDetail {
template <class T>
struct State : TaskStateBase, std::enable_shared_from_this<State<T>> {
    std::mutex mutex;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    // Each continuation is handed the finished state when it runs, so that none keeps its own
    // task alive: a task that never finishes (its work dropped) frees its continuations with it.
    std::vector<std::function<void(const std::shared_ptr<State>&)>> continuations;

    // Marks the task done and hands its continuations to the main thread. False if it was
    // already done (the first outcome wins).
    template <class Fill>
    bool Complete(Fill&& fill) {
        std::vector<std::function<void(const std::shared_ptr<State>&)>> ready;
        {
            std::lock_guard lock(mutex);
            if (done.load()) {
                return false;
            }
            fill();
            done.store(true);
            ready.swap(continuations);
        }
        if (!ready.empty()) {
            const std::shared_ptr<State> self = this->shared_from_this();
            for (auto& continuation : ready) {
                MainThread::Post(
                    [self, continuation = std::move(continuation)] { continuation(self); });
            }
        }
        // A routine awaiting the task resumes in the next frame; a sleeping host must run it.
        MainThread::Wake();
        return true;
    }
};
}  // namespace TaskDetail

// The result of an asynchronous operation that may finish on any thread. A routine awaits it
// with `T value = co_await task;` and resumes on the main thread, at the routine step of the
// frame after it finished; an error set on the task is thrown out of the co_await.
template <class T>
class Task {
  public:
    using State = TaskDetail::State<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done.load(); }
    bool IsFaulted() const {
        if (!IsCompleted()) {
            return false;
        }
        std::lock_guard lock(state_->mutex);
        return state_->error != nullptr;
    }
    // The value (rethrows the task's error). Only once completed.
    decltype(auto) Result() const {
        if (!IsCompleted()) {
            throw std::logic_error("Task result read before the task completed");
        }
        std::lock_guard lock(state_->mutex);
        if (state_->error) {
            std::rethrow_exception(state_->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(*state_->value);
        }
    }
    // Runs `action` on the main thread once the task has finished (posted, never inline).
    void ContinueWith(std::function<void(const Task&)> action) const {
        if (!state_ || !action) {
            return;
        }
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->done.load()) {
                state_->continuations.push_back(
                    [action](const std::shared_ptr<State>& finished) { action(Task(finished)); });
                return;
            }
        }
        Task self = *this;
        MainThread::Post([self, action = std::move(action)] { action(self); });
    }

    // An already finished task (FromResult for a value, CompletedTask for Task<void>).
    template <class V>
    static Task FromResult(V&& value);
    static Task CompletedTask();
    // Runs `work` on a worker thread of its own.
    static Task Run(std::function<T()> work);

    bool await_ready() const noexcept { return !state_ || state_->done.load(); }
    void await_suspend(Routine::Handle h) const {
        RoutineWaits::Begin(h, RoutineWait::Kind::Task);
        h.promise().wait.task = state_;
    }
    decltype(auto) await_resume() const {
        if (!state_) {
            throw std::logic_error("awaited an empty Task");
        }
        return Result();
    }

  private:
    std::shared_ptr<State> state_;
};

// The writing side of a Task: whoever does the work sets the result or the error, from any
// thread. The first outcome counts; later ones are ignored (and return false).
template <class T>
class TaskCompletionSource {
  public:
    TaskCompletionSource() : state_(std::make_shared<typename Task<T>::State>()) {}

    Task<T> task() const { return Task<T>(state_); }

    template <class... V>
    bool SetResult(V&&... value) {
        return state_->Complete([&] {
            if constexpr (std::is_void_v<T>) {
                state_->value = true;
            } else {
                state_->value.emplace(std::forward<V>(value)...);
            }
        });
    }
    bool SetException(std::exception_ptr error) {
        return state_->Complete([&] { state_->error = std::move(error); });
    }

  private:
    std::shared_ptr<typename Task<T>::State> state_;
};

template <class T>
template <class V>
Task<T> Task<T>::FromResult(V&& value) {
    TaskCompletionSource<T> source;
    source.SetResult(std::forward<V>(value));
    return source.task();
}

template <class T>
Task<T> Task<T>::CompletedTask() {
    TaskCompletionSource<T> source;
    source.SetResult();
    return source.task();
}

template <class T>
Task<T> Task<T>::Run(std::function<T()> work) {
    TaskCompletionSource<T> source;
    Task<T> task = source.task();
    std::thread([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                source.SetResult();
            } else {
                source.SetResult(work());
            }
        } catch (...) {
            source.SetException(std::current_exception());
        }
    }).detach();
    return task;
}

}  // namespace Engine
