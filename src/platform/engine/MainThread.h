#pragma once

#include <functional>

namespace Engine {

// The main thread's work queue: other threads hand actions over, and the runtime runs them at
// the routine step of each frame, oldest first (an action posted while the queue drains runs in
// the same drain). The game's ThreadingManager sits on this.
class MainThread {
  public:
    // Safe from any thread. Empty actions are ignored.
    static void Post(std::function<void()> action);
    // Runs the action at once on the main thread; from any other thread, posts it.
    static void Run(std::function<void()> action);
    static bool IsCurrent();

    // Called by the runtime.
    static void MarkCurrentThreadAsMain();
    static void Drain();
    // Whether actions wait for the next Drain (the window host wakes for them).
    static bool HasPending();
    static void Clear();
};

}  // namespace Engine
