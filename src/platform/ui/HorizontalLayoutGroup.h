/*
 * Fixes the shared row-or-column layout to axis 0, which makes x the direction children follow
 * each other.
 */
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

}  // namespace Engine::UI
