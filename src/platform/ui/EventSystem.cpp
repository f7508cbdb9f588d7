/*
 * Turns queued pointer changes into handler calls on interface elements. An update that has
 * changes first rebuilds layouts, then passes each through ProcessPointer to Press, Move or
 * Release, which ray-cast the canvases for the front element. Press fixes the pressed and dragged
 * targets, Move turns a held press into a drag, and Release ends both. The targets live in Refs,
 * and the event data handed to handlers is refilled from them, because a handler may destroy
 * objects between two calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// Returns a reference to the one shared slot, so OnEnable and OnDisable assign through the call.
EventSystem*& currentSystem() {
    static EventSystem* system = nullptr;
    return system;
}

// No clip so far means `b` alone applies. Rectangles that don't meet give size 0 instead of a
// negative one: x spans 0 to 10 and 20 to 30 give a width of max(0, 10 - 20) = 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) {
        return b;
    }
    const float x0 = std::max(a->xMin(), b.xMin());
    const float y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax());
    const float y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// Walks the tree parent first, then children in order, so a graphic visited later gets a higher
// depth. `depth` is one counter shared by the whole walk, while `clip` is passed by value, so a
// mask narrows only its own branch.
void Collect(GameObject* object, Vector2 point, std::optional<Rect> clip, int sortingOrder,
             int& depth, std::vector<RaycastResult>& hits) {
    if (!object->activeInHierarchy()) {
        return;
    }
    // Returning here drops the whole branch, not only this object's graphics, since the children
    // are visited further down.
    if (const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        group != nullptr && group->isActiveAndEnabled() && !group->blocksRaycasts) {
        return;
    }
    for (Component* component : object->components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic == nullptr || !graphic->isActiveAndEnabled()) {
            continue;
        }
        // Counted before the target and clip tests, so a graphic's depth does not depend on
        // whether those before it could be hit.
        ++depth;
        if (!graphic->raycastTarget || (clip && !Inside(*clip, point))) {
            continue;
        }
        if (const RectTransform* rt = graphic->rectTransform();
            rt && rt->ContainsScreenPoint(point)) {
            hits.push_back({object, graphic, sortingOrder, depth});
        }
    }
    // Narrowed after the object's own graphics were tested: a mask limits its descendants, not the
    // graphics beside it on the same object.
    if (const RectMask2D* mask = object->GetComponent<RectMask2D>();
        mask != nullptr && mask->isActiveAndEnabled()) {
        if (const RectTransform* rt = object->GetComponent<RectTransform>()) {
            clip = Intersect(clip, rt->ScreenRect());
        }
    }
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Collect(t->GetChild(i)->gameObject(), point, clip, sortingOrder, depth, hits);
    }
}
}  // namespace

EventSystem* EventSystem::current() {
    return currentSystem();
}

void EventSystem::OnEnable() {
    // The first system enabled keeps the slot. A second one leaves it alone, and disabling that
    // second one does not clear it either.
    if (currentSystem() == nullptr) {
        currentSystem() = this;
    }
}

void EventSystem::OnDisable() {
    if (currentSystem() == this) {
        currentSystem() = nullptr;
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        int depth = 0;
        Collect(canvas->gameObject(), screenPoint, std::nullopt, canvas->sortingOrder, depth, hits);
    }
    // Canvas order decides first, then depth, both descending: (order 0, depth 9), (1, 2), (1, 5)
    // come out as (1, 5), (1, 2), (0, 9).
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        return a.depth > b.depth;
    });
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    return !RaycastAll(Input::mousePosition()).empty();
}

GameObject* EventSystem::HitAt(Vector2 position) const {
    const std::vector<RaycastResult> hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* old = selected_.Get();
    if (old == selected) {
        return;
    }
    // Stored before either handler runs, so a handler that selects the same object again returns
    // at the check above instead of recursing.
    selected_ = selected;
    if (old != nullptr) {
        if (auto* handler = FindHandler<IDeselectHandler>(old)) {
            handler->OnDeselect();
        }
    }
    if (selected != nullptr) {
        if (auto* handler = FindHandler<ISelectHandler>(selected)) {
            handler->OnSelect();
        }
    }
}

void EventSystem::Update() {
    const auto& events = Input::pointerEvents();
    if (events.empty()) {
        return;
    }
    // Hit tests read the rectangles, so pending layout has to be applied before the first change
    // is handled.
    LayoutRebuilder::RebuildAll();
    for (const PointerEvent& e : events) {
        ProcessPointer(static_cast<int>(e.kind), e.position);
    }
}

void EventSystem::ProcessPointer(int kind, Vector2 position) {
    switch (static_cast<PointerEvent::Kind>(kind)) {
        case PointerEvent::Kind::Down:
            Press(position);
            break;
        case PointerEvent::Kind::Move:
            Move(position);
            break;
        case PointerEvent::Kind::Up:
            Release(position);
            break;
    }
}

void EventSystem::Press(Vector2 position) {
    if (pressed_) {
        Release(data_.position);  // a lost release: close the old press first
    }
    data_ = PointerEventData{};
    data_.position = position;
    data_.pressPosition = position;
    data_.eligibleForClick = true;
    GameObject* hit = HitAt(position);
    data_.pointerEnter = hit;
    data_.rawPointerPress = hit;
    pressed_ = true;

    // The selection follows the press: pressing elsewhere takes the focus from an input field.
    SetSelectedGameObject(HandlerObject<ISelectHandler>(hit));

    // The nearest down handler takes the press. Without one, the nearest click handler does, so an
    // element that handles only clicks can still be matched in Release.
    GameObject* press = nullptr;
    if (auto* handler = FindHandler<IPointerDownHandler>(hit)) {
        press = dynamic_cast<Component*>(handler)->gameObject();
        // Set ahead of the call so that the handler already finds itself in the event data.
        data_.pointerPress = press;
        handler->OnPointerDown(data_);
    } else {
        press = HandlerObject<IPointerClickHandler>(hit);
    }
    press_ = press;
    data_.pointerPress = press;
    data_.clickTime = Time::unscaledTime();

    // Chosen separately from the pressed element: with a button inside a draggable panel, the
    // button takes the press and the panel the drag.
    GameObject* drag = HandlerObject<IDragHandler>(hit);
    drag_ = drag;
    data_.pointerDrag = drag;
    if (drag != nullptr) {
        if (auto* init = FindHandler<IInitializePotentialDragHandler>(drag)) {
            init->OnInitializePotentialDrag(data_);
        }
    }
}

void EventSystem::Move(Vector2 position) {
    // The handlers see only elements still alive.
    data_.pointerPress = press_.Get();
    data_.pointerDrag = drag_.Get();
    // Must come before `position` is overwritten, as it is the step from the previous position.
    data_.delta = position - data_.position;
    data_.position = position;
    data_.pointerEnter = HitAt(position);
    // Without a press, only the position, delta and element under the pointer are updated.
    if (!pressed_) {
        return;
    }
    GameObject* drag = drag_.Get();
    if (drag == nullptr) {
        return;
    }
    if (!data_.dragging) {
        const float moved = Vector2::Distance(position, data_.pressPosition);
        // With a threshold of 20, a move of (12, 16) from the press is exactly 20 away and starts
        // the drag, while (12, 15) is about 19.2 and does not. With useDragThreshold off, the
        // first move starts it.
        if (data_.useDragThreshold && moved < dragThreshold) {
            return;
        }
        data_.dragging = true;
        if (auto* begin = FindHandler<IBeginDragHandler>(drag)) {
            begin->OnBeginDrag(data_);
        }
        // The drag is another element's: the pressed one lets go and gets no click.
        GameObject* press = press_.Get();
        // An element that is both pressed and dragged keeps its press and hears "up" in Release
        // instead.
        if (press != nullptr && press != drag) {
            if (auto* up = FindHandler<IPointerUpHandler>(press)) {
                up->OnPointerUp(data_);
            }
            press_ = nullptr;
            data_.pointerPress = nullptr;
        }
        // Cleared even when the pressed element drags itself, so no drag ends in a click.
        data_.eligibleForClick = false;
    }
    // Read again because the begin or up handler may have destroyed the target. The move that
    // starts a drag also delivers its first OnDrag.
    if (GameObject* still = drag_.Get()) {
        if (auto* handler = FindHandler<IDragHandler>(still)) {
            handler->OnDrag(data_);
        }
    }
}

void EventSystem::Release(Vector2 position) {
    if (!pressed_) {
        return;
    }
    // A release at a new place counts as a move first, so the drag gets its last step, and a jump
    // beyond the threshold becomes a drag, not a click.
    if (position.x != data_.position.x || position.y != data_.position.y) {
        Move(position);
    }
    pressed_ = false;
    data_.delta = {};
    data_.pointerPress = press_.Get();
    data_.pointerDrag = drag_.Get();
    GameObject* hit = HitAt(position);
    data_.pointerEnter = hit;
    if (GameObject* press = press_.Get()) {
        if (auto* up = FindHandler<IPointerUpHandler>(press)) {
            up->OnPointerUp(data_);
        }
        GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit);
        // The nearest click handler under the pointer must sit on the pressed object itself. Press
        // A and release over B: A hears "up" and neither is clicked.
        if (clickTarget == press && data_.eligibleForClick) {
            data_.clickCount = 1;
            if (auto* click = FindHandler<IPointerClickHandler>(press)) {
                click->OnPointerClick(data_);
            }
        }
    }
    // End-drag comes after "up" and click, while `dragging` is still true for the handlers of all
    // three.
    if (data_.dragging) {
        if (GameObject* drag = drag_.Get()) {
            if (auto* end = FindHandler<IEndDragHandler>(drag)) {
                end->OnEndDrag(data_);
            }
        }
    }
    data_.dragging = false;
    press_ = nullptr;
    drag_ = nullptr;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
}

}  // namespace Engine::UI
