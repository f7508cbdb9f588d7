#pragma once

#include <string>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace MyManager::UI::Utilities {

// Lays its children out in cells, and can do so at once instead of before the next frame (a screen
// that reads the sizes right after filling its content).
class MyGridLayoutGroup : public Engine::UI::GridLayoutGroup {
  public:
    // Lays this element and everything under it out now.
    void DoLayout() { Engine::UI::LayoutRebuilder::Rebuild(gameObject()); }
    std::string TypeName() const override { return "MyGridLayoutGroup"; }
};

}  // namespace MyManager::UI::Utilities
