/*
 * Fixes the shared row-or-column layout to its vertical form by passing 1 to the base constructor.
 */
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

}  // namespace Engine::UI
