#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace MyManager::UI::Utilities {

// Shrinks an element on screens narrower than 9:16 so it keeps its room across the width.
class UIScaler : public Engine::Component {
  public:
    static constexpr float kNarrowestAspect = 0.5625f;

    // The factor for a screen of that aspect (width / height): 1 from 9:16 up, aspect / 0.5625
    // below (0.8 on a 9:20 screen).
    static float ScaleFor(float aspect);

    std::string TypeName() const override { return "UIScaler"; }

  protected:
    void Start() override;
};

}  // namespace MyManager::UI::Utilities
