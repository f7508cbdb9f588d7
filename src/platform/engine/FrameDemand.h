#pragma once

namespace Engine {

// How animations that run outside routines (tweens, particles, a caret blink, a press
// animation) tell the window host they need frames. The host draws while something asks and
// waits for input once nothing does, so an idle game costs nothing. Main thread only.
class FrameDemand {
  public:
    // Something moves: the next frame is wanted as soon as possible.
    static void RequestFrame();
    // A frame is wanted once `seconds` of real time have passed (a blink, a timed change).
    static void RequestFrameIn(double seconds);
    // A decorative loop (a pointing hand, a glow) moved this frame and wants the next one; the
    // window may draw those at a lower rate than a drag. Asked in a frame, it holds until the
    // next frame has run; whoever still moves asks again.
    static void RequestLoopFrame();
    static bool LoopFrameWanted();
    // Real seconds from `now` (realtime since start-up) until a requested frame is due; 0 when
    // one is due already, infinity when nothing asked.
    static double SecondsUntilNeeded(double now);
    // Called by the host after each frame it ran: requests are renewed by whoever still animates.
    static void Consume(double now);
    static void Reset();

  private:
    static double& nextDue();
    static double& realNow();
};

}  // namespace Engine
