#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Engine::UI {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle);
    void Register(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::string TypeName() const override { return "ToggleGroup"; }

  private:
    std::vector<Toggle*> toggles_;
};

}  // namespace Engine::UI
