#pragma once

#include "platform/host/HostOptions.h"

namespace Engine {

class Runtime;

// Runs the runtime with the host the options choose: a window, or headless (--headless, or
// when no display can be opened, which it says). Replays --input, writes --screenshot and
// --dump-scene after the last frame. The scene to start must already be queued (LoadScene).
// Returns the process exit code: 0, 1 when a requested file could not be written, 2 for a
// bad input script.
int RunHost(const HostOptions& options, Runtime& runtime);

}  // namespace Engine
