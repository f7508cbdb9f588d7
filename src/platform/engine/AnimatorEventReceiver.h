#pragma once

#include <string>

namespace Engine {

// A component on the animator's object that answers animation events by name, as a class
// with "AnimEvent_..." methods does: return true when it handled the event.
class AnimatorEventReceiver {
  public:
    virtual ~AnimatorEventReceiver() = default;
    virtual bool OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace Engine
