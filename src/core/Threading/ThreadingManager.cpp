/*
 * Passes work from other threads to the main thread through a locked queue that Update drains.
 */
#include "core/Threading/ThreadingManager.h"

#include <exception>

#include "platform/engine/Debug.h"

namespace MyManager::Threading {

void ThreadingManager::Awake() {
    try {
        // Whichever thread runs Awake counts as the main one; before that, the default id matches
        // no running thread and actions are queued.
        _mainThread = std::this_thread::get_id();
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
    }
}

bool ThreadingManager::IsOnMainThread() {
    return std::this_thread::get_id() == _mainThread;
}

void ThreadingManager::RunOnMainThread(std::function<void()> action) {
    if (!action) {
        return;
    }
    if (IsOnMainThread()) {
        // Runs ahead of actions still waiting in the queue.
        action();
        return;
    }
    std::lock_guard lock(queueLock_);
    _actionQueue.push_back(std::move(action));
}

void ThreadingManager::Update() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(queueLock_);
            if (_actionQueue.empty()) {
                return;
            }
            action = std::move(_actionQueue.front());
            _actionQueue.pop_front();
        }
        // Called with the lock released, so other threads can queue meanwhile; the loop picks
        // those up too.
        action();
    }
}

}  // namespace MyManager::Threading
