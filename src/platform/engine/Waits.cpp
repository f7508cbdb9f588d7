/*
 * Records in a routine's promise what it waits for, counted from the runtime's current frame or
 * clock; with no runtime, just the kind is set.
 */
#include "platform/engine/Waits.h"

#include "platform/engine/Runtime.h"

namespace Engine::RoutineWaits {

void Begin(Routine::Handle routine, RoutineWait::Kind kind, double seconds) {
    RoutineWait& wait = routine.promise().wait;
    // Resetting drops the last wait's condition too, so BeginCondition must store its own after
    // this call.
    wait = RoutineWait{};
    wait.kind = kind;
    const Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    wait.frame = runtime->frameCount();
    // Begun during frame 10's end-of-frame step, the wait records frame 11.
    if (kind == RoutineWait::Kind::EndOfFrame && runtime->inEndOfFrameStep()) {
        wait.frame += 1;
    }
    if (kind == RoutineWait::Kind::Seconds) {
        wait.until = runtime->time() + seconds;
    } else if (kind == RoutineWait::Kind::Realtime) {
        wait.until = runtime->realtimeSinceStartup() + seconds;
    }
}

void BeginCondition(Routine::Handle routine, RoutineWait::Kind kind,
                    std::function<bool()> condition) {
    Begin(routine, kind);
    routine.promise().wait.condition = std::move(condition);
}

}  // namespace Engine::RoutineWaits
