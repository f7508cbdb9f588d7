/*
 * Advances a runtime by one fixed step per frame without waiting between frames. The run loops
 * share a single stepping function, so the quit test, the frame count and the after-frame hook
 * work alike in each.
 */
#include "platform/host/HeadlessHost.h"

#include <cmath>

namespace Engine {

bool HeadlessHost::StepOnce() {
    if (runtime_.hasQuit()) {
        return false;
    }
    runtime_.Step(step_);
    ++framesRun_;
    if (afterFrame_) {
        afterFrame_(runtime_.frameCount());
    }
    return true;
}

int HeadlessHost::RunFrames(int count) {
    int ran = 0;
    while (ran < count && StepOnce()) {
        ++ran;
    }
    return ran;
}

// The first check comes after one frame, even if `done` already holds; an empty `done` never
// holds.
bool HeadlessHost::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (!StepOnce()) {
            return false;
        }
        if (done && done()) {
            return true;
        }
    }
    return false;
}

bool HeadlessHost::RunUntilQuit(int maxFrames) {
    for (int i = 0; i < maxFrames && StepOnce();) {
        ++i;
    }
    return runtime_.hasQuit();
}

int HeadlessHost::RunSeconds(float seconds) {
    if (seconds <= 0.0f || step_ <= 0.0f) {
        return 0;
    }
    // Rounded so that 1 s at 1/60 s is 60 frames, not 59 or 61 from float error.
    return RunFrames(static_cast<int>(std::lround(seconds / step_)));
}

}  // namespace Engine
