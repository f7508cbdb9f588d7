#pragma once

namespace Engine {

// While the game makes something a counted run must show before it ends (the day's puzzle,
// made on a worker thread), the hosts do not count frames towards `--frames`: the frames still
// run (the progress line moves), but a headless run of 60 frames ends 60 frames after the hold
// is released. A hold never released stops holding after kMostSeconds of real time, so a
// counted run always ends. Holds nest; any thread may hold and release.
class FrameCountHold {
  public:
    static constexpr double kMostSeconds = 30.0;

    static void Hold();
    static void Release();
    static bool Held();
};

}  // namespace Engine
