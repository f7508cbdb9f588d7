#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine::UI {

// Children in a row (axis 0) or a column (axis 1) with spacing. With child size control the
// group sets their sizes (preferred, plus the spare room when forced to expand); without it
// they keep their sizes and forced expansion spreads them over the room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    Vector2 PreferredSize() const override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

  private:
    int axis_;
};

}  // namespace Engine::UI
