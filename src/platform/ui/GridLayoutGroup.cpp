/*
 * Works out a column count from the constraint, then derives rows, preferred size and cell
 * positions from it. PreferredSize and SetLayout both go through ColumnCount, so the size reported
 * and the cells placed agree as long as the width stays the same.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

int GridLayoutGroup::ColumnCount(int count) const {
    // At least 1 is returned in every case, because callers divide by the result.
    if (count <= 0) {
        return 1;
    }
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (count + rows - 1) / rows);
        }
        case Constraint::Flexible:
            break;
    }
    const float width = GetComponent<RectTransform>()->rect().width - padding.left - padding.right;
    // The last column has no spacing after it, so one spacing is added to the width before
    // dividing. Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the 0.001
    // keeps rounding error from making that 2.
    const int fit =
        static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::clamp(fit, 1, count);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LayoutChildren().size());
    const int columns = ColumnCount(count);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const float w = columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
    const float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    const int columns = ColumnCount(count);
    const int rows = (count + columns - 1) / columns;
    const Rect area = GetComponent<RectTransform>()->rect();
    const float blockW = columns * cellSize.x + (columns - 1) * spacing.x;
    const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    const float innerW = area.width - padding.left - padding.right;
    const float innerH = area.height - padding.top - padding.bottom;
    // The cells are aligned as one block. If the block is larger than the room, the difference is
    // negative and a non-zero fraction moves the start back over the padding.
    const float startX = padding.left + (innerW - blockW) * AnchorFractionX(childAlignment);
    const float startY = padding.top + (innerH - blockH) * AnchorFractionY(childAlignment);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        PlaceChild(*children[static_cast<size_t>(i)], startX + column * (cellSize.x + spacing.x),
                   startY + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace Engine::UI
