#pragma once

#include <vector>

#include "platform/host/InputScript.h"

namespace Engine {

// Replays an input script into Input frame by frame. A tap presses in one frame and releases
// in the next; a drag presses, moves a step every frame and releases after its seconds; a key
// goes down in one frame and up in the next.
class InputScriptPlayer {
  public:
    InputScriptPlayer() = default;
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Queues what is due at `now` (seconds since the run began) before a frame; returns the
    // screenshots and dumps due, for the host to take after that frame.
    std::vector<ScriptEvent> Advance(double now);
    // Nothing left to replay.
    bool finished() const;
    // The time of the last scripted event (with its drag), 0 for an empty script.
    double endTime() const;

  private:
    struct ActiveDrag {
        ScriptEvent event;
        double start = 0.0;
    };
    InputScript script_;
    size_t next_ = 0;
    std::vector<ActiveDrag> drags_;
    std::vector<Vector2> pendingReleases_;
    std::vector<std::string> pendingKeyUps_;
};

}  // namespace Engine
