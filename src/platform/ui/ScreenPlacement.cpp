/*
 * Finds the anchoredPosition that brings an element's pivot to a screen point, and can store it.
 * The point is taken into the parent's space and the anchor reference is subtracted, which must
 * match the reference LocalToCanvas adds. An element without a parent rectangle gets no answer and
 * is not moved.
 */
#include "platform/ui/ScreenPlacement.h"

#include "platform/ui/RectTransform.h"

namespace Engine::UI {

std::optional<Vector2> AnchoredPositionAt(const RectTransform& element, Vector2 screenPoint) {
    const RectTransform* parent = element.parentRect();
    if (parent == nullptr) {
        return std::nullopt;
    }
    Vector2 local;
    if (!parent->ScreenPointToLocal(screenPoint, local)) {
        return std::nullopt;
    }
    // The anchored position runs from the point of the anchor box that the pivot picks.
    const Rect r = parent->rect();
    // Example: a 200-wide parent with a centred pivot, anchors 0 and 1 and element pivot 0.25 give
    // a reference x of -50, so local x 30 yields 80.
    const Vector2 lo = element.anchorMin;
    const Vector2 hi = element.anchorMax;
    const float fx = lo.x + (hi.x - lo.x) * element.pivot.x;
    const float fy = lo.y + (hi.y - lo.y) * element.pivot.y;
    const Vector2 reference{r.x + r.width * fx, r.y + r.height * fy};
    return local - reference;
}

bool MoveToScreenPoint(RectTransform& element, Vector2 screenPoint) {
    const std::optional<Vector2> at = AnchoredPositionAt(element, screenPoint);
    if (!at) {
        return false;
    }
    element.anchoredPosition = *at;
    return true;
}

}  // namespace Engine::UI
