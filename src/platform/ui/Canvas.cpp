/*
 * Keeps a shared list of the enabled canvases and hands out the root ones in drawing order. The
 * list holds plain pointers, added in OnEnable and removed in OnDisable, so a canvas must be
 * disabled before it is destroyed.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

namespace {
std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::Awake() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) {
        rt = gameObject()->AddComponent<RectTransform>();
    }
    rt->Stretch();
}

void Canvas::OnEnable() {
    canvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(canvases(), this);
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases()) {
        const Transform* parent = canvas->transform()->parent();
        // The search starts at the parent, so that a canvas does not find itself.
        if (parent == nullptr || parent->gameObject()->GetComponentInParent<Canvas>() == nullptr) {
            roots.push_back(canvas);
        }
    }
    // Stable, so ties keep their enabling order: A, B, C with orders 1, 0, 1 come out as B, A, C.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

}  // namespace Engine::UI
