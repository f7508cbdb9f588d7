/*
 * Holds actions handed over by other threads in a mutex-guarded queue until Drain runs them in
 * posting order. Post adds an action and then signals the wake handler, while Run skips the queue
 * when the caller is already the main thread. Queue, thread id and handler each have their own
 * mutex.
 */
#include "platform/engine/MainThread.h"

#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/Debug.h"

namespace Engine {
namespace {
std::mutex queueMutex;
std::deque<std::function<void()>> queue;
// Until MarkCurrentThreadAsMain is called, the thread that initialised this variable counts as
// main.
std::thread::id mainThreadId = std::this_thread::get_id();
std::mutex idMutex;
std::mutex wakeMutex;
std::shared_ptr<const std::function<void()>> wakeHandler;
}  // namespace

void MainThread::Post(std::function<void()> action) {
    if (!action) {
        return;
    }
    {
        std::lock_guard lock(queueMutex);
        queue.push_back(std::move(action));
    }
    // Called after the queue lock is released, so a handler may call HasPending or Post without
    // deadlock.
    Wake();
}

void MainThread::Run(std::function<void()> action) {
    if (!action) {
        return;
    }
    if (IsCurrent()) {
        // Runs ahead of anything queued, and an exception reaches the caller instead of the log.
        action();
    } else {
        Post(std::move(action));
    }
}

bool MainThread::IsCurrent() {
    std::lock_guard lock(idMutex);
    return std::this_thread::get_id() == mainThreadId;
}

void MainThread::MarkCurrentThreadAsMain() {
    std::lock_guard lock(idMutex);
    mainThreadId = std::this_thread::get_id();
}

bool MainThread::HasPending() {
    std::lock_guard lock(queueMutex);
    return !queue.empty();
}

void MainThread::Drain() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(queueMutex);
            if (queue.empty()) {
                return;
            }
            // Taken out under the lock but run outside it, so the action may itself post.
            action = std::move(queue.front());
            queue.pop_front();
        }
        try {
            action();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void MainThread::SetWakeHandler(std::function<void()> handler) {
    auto next =
        handler ? std::make_shared<const std::function<void()>>(std::move(handler)) : nullptr;
    std::lock_guard lock(wakeMutex);
    wakeHandler = std::move(next);
}

void MainThread::Wake() {
    std::shared_ptr<const std::function<void()>> handler;
    {
        std::lock_guard lock(wakeMutex);
        // The copy keeps the handler alive if SetWakeHandler replaces it during the call.
        handler = wakeHandler;
    }
    if (handler) {
        (*handler)();  // outside the lock: a handler may post in turn
    }
}

void MainThread::Clear() {
    std::lock_guard lock(queueMutex);
    queue.clear();
}

}  // namespace Engine
