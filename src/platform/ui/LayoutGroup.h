#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/TextAnchor.h"

namespace Engine::UI {

class RectTransform;

// Inner margins of a layout group, canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Base of the groups that place their active children (those without ignoreLayout). The
// layout runs before each frame is drawn and before the pointer is routed.
class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children inside this object's rectangle.
    virtual void SetLayout() = 0;
    // The size the group wants for its children (with padding), canvas units.
    virtual Vector2 PreferredSize() const = 0;

    // The children it places, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // An element's preferred size: its LayoutElement, a group's or a label's own, else its
    // current size.
    static Vector2 PreferredSizeOf(const RectTransform& element);
    static float FlexibleOf(const RectTransform& element, int axis);
    // Puts a child's rectangle at (x, y) from this group's top-left corner (y down), sized.
    void PlaceChild(RectTransform& child, float x, float y, float width, float height) const;
};

}  // namespace Engine::UI
