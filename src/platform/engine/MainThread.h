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

    // How a host asleep in its event wait is woken when work arrives from another thread (an
    // action posted, a task finished). The handler must be safe to call from any thread; an
    // empty one removes it. Wake() calls it (and does nothing without one).
    static void SetWakeHandler(std::function<void()> handler);
    static void Wake();
};

}  // namespace Engine
