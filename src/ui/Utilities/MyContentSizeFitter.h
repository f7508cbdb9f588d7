#pragma once

#include <string>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutRebuilder.h"

namespace MyManager::UI::Utilities {

// Sizes its object to its content, and can do so at once instead of before the next frame (a screen
// that reads the sizes right after filling its content).
class MyContentSizeFitter : public Engine::UI::ContentSizeFitter {
  public:
    // Lays this element and everything under it out now.
    void DoLayout() { Engine::UI::LayoutRebuilder::Rebuild(gameObject()); }
    std::string TypeName() const override { return "MyContentSizeFitter"; }
};

}  // namespace MyManager::UI::Utilities
