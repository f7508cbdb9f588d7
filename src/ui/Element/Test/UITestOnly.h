#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace MyManager::UI::Element::Test {

// A widget only test builds show: it hides itself whenever it appears, unless the game runs in
// test mode and is not recording.
class UITestOnly : public Engine::Component {
  public:
    std::string TypeName() const override { return "UITestOnly"; }

  protected:
    void OnEnable() override;
};

}  // namespace MyManager::UI::Element::Test
