#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace MyManager::UI::Element::Header {

// Marks a screen's header strip (its balance counters live under it); it has no behaviour.
class UIHeader : public Engine::Component {
  public:
    std::string TypeName() const override { return "UIHeader"; }
};

}  // namespace MyManager::UI::Element::Header
