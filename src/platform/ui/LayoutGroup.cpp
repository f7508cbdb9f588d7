/*
 * Gives layout groups their common steps: choosing the children that take part, finding the size
 * and stretch each asks for, and writing a final rectangle into a child's anchors, size and
 * position. A nested group is measured through its own PreferredSize, so sizes are gathered up
 * from inner groups.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        // Only the child's own flag counts here, so an inactive ancestor does not empty the list.
        if (!child->activeSelf()) {
            continue;
        }
        auto* rt = child->GetComponent<RectTransform>();
        const auto* element = child->GetComponent<LayoutElement>();
        if (rt != nullptr && (element == nullptr || !element->ignoreLayout)) {
            children.push_back(rt);
        }
    }
    return children;
}

Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& element) {
    const GameObject* object = element.gameObject();
    Vector2 size = element.rect().size();
    if (const auto* group = object->GetComponent<LayoutGroup>()) {
        size = group->PreferredSize();
    } else if (const auto* text = object->GetComponent<Text>()) {
        size = {text->preferredWidth(), text->preferredHeight()};
    }
    // Explicit sizes replace the measured ones, and zero counts as set. Minimums come last and
    // win: preferred 50 with minimum 80 gives 80.
    if (const auto* e = object->GetComponent<LayoutElement>()) {
        if (e->preferredWidth >= 0) {
            size.x = e->preferredWidth;
        }
        if (e->preferredHeight >= 0) {
            size.y = e->preferredHeight;
        }
        if (e->minWidth >= 0) {
            size.x = std::max(size.x, e->minWidth);
        }
        if (e->minHeight >= 0) {
            size.y = std::max(size.y, e->minHeight);
        }
    }
    return size;
}

float LayoutGroup::FlexibleOf(const RectTransform& element, int axis) {
    if (const auto* e = element.gameObject()->GetComponent<LayoutElement>()) {
        const float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // Unset (-1) and zero both mean no stretch.
        return f > 0 ? f : 0.0f;
    }
    return 0.0f;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float width,
                             float height) const {
    // With both anchors on the parent's top-left corner the anchor span is zero, so sizeDelta is
    // the full size.
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = {width, height};
    // The position is the pivot's, with y negated to point up: x 10, y 20, size 100 x 40 and a
    // centred pivot give (60, -40).
    child.anchoredPosition = {x + child.pivot.x * width, -(y + (1.0f - child.pivot.y) * height)};
}

}  // namespace Engine::UI
