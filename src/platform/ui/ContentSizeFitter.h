#pragma once

#include "platform/engine/Component.h"

namespace Engine::UI {

// Sizes its object to what its layout group or label wants (a scroll view's content grows
// with its rows).
class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit now.
    void SetLayout();
    std::string TypeName() const override { return "ContentSizeFitter"; }
};

}  // namespace Engine::UI
