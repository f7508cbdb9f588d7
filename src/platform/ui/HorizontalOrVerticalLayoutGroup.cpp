/*
 * Lays children out along a main axis, with one body of code for rows and columns: sizes and flags
 * are first mapped to main and cross, and only the final placement maps them back to x and y.
 * SetLayout measures all children, shares out the spare room, then walks a cursor along the main
 * axis. PreferredSize sums the main sizes and takes the largest cross size.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

namespace {
float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    float main = 0.0f;
    float cross = 0.0f;
    for (const RectTransform* child : children) {
        const Vector2 p = PreferredSizeOf(*child);
        main += Along(p, axis_);
        cross = std::max(cross, Along(p, 1 - axis_));
    }
    // The check matters: `size() - 1` is unsigned and would wrap to a huge number with no
    // children.
    if (!children.empty()) {
        main += spacing * static_cast<float>(children.size() - 1);
    }
    const float padX = padding.left + padding.right;
    const float padY = padding.top + padding.bottom;
    return axis_ == 0 ? Vector2{main + padX, cross + padY} : Vector2{cross + padX, main + padY};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const Rect area = GetComponent<RectTransform>()->rect();
    const float innerW = area.width - padding.left - padding.right;
    const float innerH = area.height - padding.top - padding.bottom;
    const float mainRoom = axis_ == 0 ? innerW : innerH;
    const float crossRoom = axis_ == 0 ? innerH : innerW;
    const bool controlMain = axis_ == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = axis_ == 0 ? childControlHeight : childControlWidth;
    const bool expandMain = axis_ == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = axis_ == 0 ? childForceExpandHeight : childForceExpandWidth;
    const float alignMain =
        axis_ == 0 ? AnchorFractionX(childAlignment) : AnchorFractionY(childAlignment);
    const float alignCross =
        axis_ == 0 ? AnchorFractionY(childAlignment) : AnchorFractionX(childAlignment);

    std::vector<float> mainSizes;
    std::vector<float> crossSizes;
    float used = spacing * static_cast<float>(children.size() - 1);
    float flexTotal = 0.0f;
    for (const RectTransform* child : children) {
        const Vector2 preferred = PreferredSizeOf(*child);
        const Vector2 current = child->rect().size();
        const float m = controlMain ? Along(preferred, axis_) : Along(current, axis_);
        float c = controlCross ? Along(preferred, 1 - axis_) : Along(current, 1 - axis_);
        // A controlled child fills the cross room when expanding, and otherwise takes its
        // preferred size, capped at that room. An uncontrolled child keeps its own size even if it
        // is larger.
        if (controlCross && expandCross) {
            c = crossRoom;
        }
        mainSizes.push_back(m);
        crossSizes.push_back(std::min(c, controlCross ? crossRoom : c));
        used += m;
        flexTotal += FlexibleOf(*child, axis_) + (expandMain ? 1.0f : 0.0f);
    }
    // Never negative, so children that don't fit keep their sizes and run past the end instead of
    // being shrunk.
    const float spare = std::max(0.0f, mainRoom - used);
    // Spare room goes to the children that expand; what is left aligns the whole row.
    std::vector<float> slots = mainSizes;
    // A slot is the length reserved for a child, and its main size is the length it is given. They
    // differ only when spare room is shared out to children whose size is not controlled.
    float leftover = spare;
    if (flexTotal > 0.0f && spare > 0.0f) {
        for (size_t i = 0; i < children.size(); ++i) {
            const float weight = FlexibleOf(*children[i], axis_) + (expandMain ? 1.0f : 0.0f);
            // Room 300, sizes 50 and 100, spacing 10: 140 is spare, and equal weights add 70 to
            // each, giving slots of 120 and 170. Controlled children grow to fill these; others
            // keep their size and are aligned inside them, the first shifted by (120 - 50) * 0.5 =
            // 35 when centred.
            const float share = spare * weight / flexTotal;
            slots[i] += share;
            if (controlMain) {
                mainSizes[i] += share;
            }
        }
        // The slots now use up the room, so the cursor has to start at 0.
        leftover = 0.0f;
    }
    float cursor = leftover * alignMain;
    for (size_t i = 0; i < children.size(); ++i) {
        const float offsetInSlot = (slots[i] - mainSizes[i]) * alignMain;
        const float crossPos = (crossRoom - crossSizes[i]) * alignCross;
        if (axis_ == 0) {
            PlaceChild(*children[i], padding.left + cursor + offsetInSlot, padding.top + crossPos,
                       mainSizes[i], crossSizes[i]);
        } else {
            PlaceChild(*children[i], padding.left + crossPos, padding.top + cursor + offsetInSlot,
                       crossSizes[i], mainSizes[i]);
        }
        cursor += slots[i] + spacing;
    }
}

}  // namespace Engine::UI
