#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Runtime.h"

namespace Engine {

// Runs a runtime's frame loop with no display at a fixed step (1/60 s by default), as fast as
// the machine allows: for tests, scenario runs and tools. It stops when the runtime has quit.
class HeadlessHost {
  public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    explicit HeadlessHost(Runtime& runtime, float step = kDefaultStep)
        : runtime_(runtime), step_(step) {}

    // Runs up to `count` frames; returns how many ran (fewer when the runtime quit).
    int RunFrames(int count);
    // Runs frames until `done` holds (checked after each frame), the runtime quits, or
    // `maxFrames` have run. True when `done` held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Runs until the game asks to quit (Application::Quit) or `maxFrames` have run.
    // True when the game quit.
    bool RunUntilQuit(int maxFrames);
    // Runs frames covering `seconds` of (unscaled) time.
    int RunSeconds(float seconds);

    // Called after every frame with the frame's number (a screenshot writer hooks in here).
    void SetAfterFrame(std::function<void(int64_t frame)> hook) { afterFrame_ = std::move(hook); }
    float step() const { return step_; }
    int64_t framesRun() const { return framesRun_; }

  private:
    bool StepOnce();

    Runtime& runtime_;
    float step_;
    int64_t framesRun_ = 0;
    std::function<void(int64_t)> afterFrame_;
};

}  // namespace Engine
