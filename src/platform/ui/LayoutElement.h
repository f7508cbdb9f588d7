#pragma once

#include "platform/engine/Component.h"

namespace Engine::UI {

// Overrides what a layout group reads from an element; negative values are unset.
class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    std::string TypeName() const override { return "LayoutElement"; }
};

}  // namespace Engine::UI
