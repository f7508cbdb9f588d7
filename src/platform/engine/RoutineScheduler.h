#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

namespace Engine {

class Component;

// The runtime's list of running routines. A stopped routine is never resumed again; its frame
// (and the locals in it) is destroyed at the next sweep, which the runtime runs between steps,
// never while a routine is executing.
class RoutineScheduler {
  public:
    // The clocks a wait is checked against.
    struct Clock {
        int64_t frame = 0;
        double time = 0.0;
        double realtime = 0.0;
    };

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait and keeps it; `owner` may be null (an engine routine).
    Coroutine Start(Component* owner, Routine routine);
    // Stops the routine if it belongs to `owner` (any owner when `anyOwner`).
    void Stop(Coroutine handle, const Component* owner, bool anyOwner = false);
    void StopAllOf(const Component* owner);
    bool IsRunning(Coroutine handle) const;
    size_t runningCount() const;
    // Real seconds until some routine can resume: 0 when one waits for a frame, a condition or
    // a task (they are checked every frame), infinity when none runs. Scaled waits count at
    // `timeScale` (never, when it is 0).
    double SecondsUntilReady(const Clock& clock, double timeScale) const;

    // Resumes every routine that was waiting before this call and whose wait is over. The
    // end-of-frame step resumes only EndOfFrame waits; the routine step resumes all others.
    void ResumeReady(const Clock& clock, bool endOfFrameStep);
    void Sweep();
    void StopAll();

  private:
    struct Slot {
        uint64_t id = 0;
        Component* owner = nullptr;
        Routine routine;
        bool stopped = false;
    };
    bool IsReady(Slot& slot, const RoutineWait& wait, const Clock& clock, bool endOfFrameStep);

    std::vector<std::unique_ptr<Slot>> slots_;
    uint64_t nextId_ = 1;
};

}  // namespace Engine
