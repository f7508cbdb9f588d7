#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine::UI {

// Children in cells of one size, row by row from the top left (the level buttons of a pack).
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns for `count` children in the current width.
    int ColumnCount(int count) const;
    void SetLayout() override;
    Vector2 PreferredSize() const override;
    std::string TypeName() const override { return "GridLayoutGroup"; }
};

}  // namespace Engine::UI
