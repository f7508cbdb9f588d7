#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/engine/Component.h"

namespace MyManager::Threading {

// Lets code on another thread hand work to the main thread: queued actions run one by one,
// outside the lock, in the order they were queued, during the component's per-frame update.
class ThreadingManager : public Engine::Component {
  public:
    static bool IsOnMainThread();
    // On the main thread the action runs at once; from any other thread it is queued for the
    // next frame. An empty action is ignored.
    static void RunOnMainThread(std::function<void()> action);

  protected:
    void Awake() override;
    void Update() override;

  private:
    static inline std::thread::id _mainThread{};
    static inline std::mutex queueLock_;
    static inline std::deque<std::function<void()>> _actionQueue;
};

}  // namespace MyManager::Threading
