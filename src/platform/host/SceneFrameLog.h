#pragma once

#include <string>

#include "platform/engine/Subscription.h"

namespace Engine {

// Says in the log when each new scene has been shown: the first frame after its objects have
// started, with the time since the program began and the wall-clock time, so that a script can
// measure how long a player waits from launch to a level they can touch.
class SceneFrameLog {
  public:
    SceneFrameLog();
    // Called after every frame.
    void AfterFrame();

    // Milliseconds since the program started (its static start-up, just after exec).
    static double MillisecondsSinceStart();

  private:
    Subscription loaded_;
    std::string pending_;  // the scene loaded and not reported yet
    int framesSinceLoad_ = 0;
};

}  // namespace Engine
