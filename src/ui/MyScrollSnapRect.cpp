/*
 * Keeps a scroll view resting on whole pages by turning the content's offset into a page number
 * and easing the content to that page's start. Init finds the scroll view, axis and pages on first
 * need, and the movement methods call it before they touch any of them. MoveTo picks a page and a
 * target, and Update then covers the distance frame by frame until it settles and raises
 * onLerpPositionDone. A drag cancels the glide, passes through to the scroll view, and ends by
 * choosing a new page for MoveTo.
 */
#include "ui/MyScrollSnapRect.h"

#include <algorithm>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

Engine::UI::ScrollRect* FindScrollRect(const Engine::Component& self) {
    if (auto* own = self.GetComponent<Engine::UI::ScrollRect>()) {
        return own;
    }
    const Engine::Transform* up = self.transform()->parent();
    return up != nullptr ? up->gameObject()->GetComponent<Engine::UI::ScrollRect>() : nullptr;
}

}  // namespace

void MyScrollSnapRect::Start() {
    if (Init()) {
        SetPosition();
    }
}

// Runs its setup once. On failure wasInit stays false, so the next call tries again from the
// start; after success the page list is fixed, and children added later do not count as pages.
bool MyScrollSnapRect::Init() {
    if (wasInit) {
        return true;
    }
    scrollRect = FindScrollRect(*this);
    parent = scrollRect != nullptr ? scrollRect->content : nullptr;
    if (parent == nullptr) {
        return false;
    }
    if (auto* row = parent->GetComponent<Engine::UI::HorizontalLayoutGroup>()) {
        isHorizontal = true;
        childSpacing = row->spacing;
    } else if (auto* column = parent->GetComponent<Engine::UI::VerticalLayoutGroup>()) {
        isHorizontal = false;
        childSpacing = column->spacing;
    } else {
        return false;
    }
    childRects.clear();
    Engine::Transform* content = parent->transform();
    for (int i = 0; i < content->childCount(); ++i) {
        if (auto* child =
                content->GetChild(i)->gameObject()->GetComponent<Engine::UI::RectTransform>()) {
            childRects.push_back(child);
        }
    }
    // The click handlers hold a Ref and test it, so a click that comes after this component is
    // gone does nothing. They read currentChild at click time: two quick clicks on next from page
    // 1 aim for page 3, if there is one.
    const Engine::Ref<MyScrollSnapRect> self = this;
    const auto turn = [self](int step) {
        return [self, step] {
            if (MyScrollSnapRect* snap = self.Get()) {
                snap->MoveTo(snap->currentChild + step);
            }
        };
    };
    if (Engine::UI::Button* next = nextBt.Get()) {
        next->Listen(next->onClick, turn(1));
    }
    if (Engine::UI::Button* previous = preBt.Get()) {
        previous->Listen(previous->onClick, turn(-1));
    }
    wasInit = true;
    return true;
}

// Built anew on each call from the children's present sizes, so a resize after Init is taken into
// account.
ScrollSnapPages MyScrollSnapRect::Pages() const {
    std::vector<float> lengths;
    for (const Engine::UI::RectTransform* child : childRects) {
        const Engine::Rect r = child->rect();
        lengths.push_back(isHorizontal ? r.width : r.height);
    }
    return ScrollSnapPages(std::move(lengths), childSpacing, subMaxChild);
}

// A row moves left (negative x) to show later pages; a column moves up (positive y).
float MyScrollSnapRect::Offset() const {
    if (parent == nullptr) {
        return 0.0f;
    }
    return isHorizontal ? -parent->anchoredPosition.x : parent->anchoredPosition.y;
}

// The inverse of Offset: a page starting at 300 gives (-300, 0) in a row and (0, 300) in a column.
Engine::Vector2 MyScrollSnapRect::TargetOf(int page) const {
    const float start = Pages().Start(page);
    return isHorizontal ? Engine::Vector2{-start, 0.0f} : Engine::Vector2{0.0f, start};
}

void MyScrollSnapRect::SetPosition() {
    if (!Init()) {
        return;
    }
    MoveTo(Pages().Nearest(Offset()));
}

void MyScrollSnapRect::MoveTo(int page) {
    if (!Init()) {
        return;
    }
    // currentChild changes here, not on arrival, so during a glide GetCurrentChild already names
    // the destination.
    currentChild = Pages().Clamp(page);
    lerpTo = TargetOf(currentChild);
    isLerp = true;
    Engine::FrameDemand::RequestFrame();
}

void MyScrollSnapRect::SetPosition(int childIndex) {
    if (!Init()) {
        return;
    }
    currentChild = Pages().Clamp(childIndex);
    lerpTo = TargetOf(currentChild);
    parent->anchoredPosition = lerpTo;
    // Ends a glide already under way, which would otherwise pull the content off the page just
    // set.
    isLerp = false;
    scrollRect->StopMovement();
    UpdateButtons();
}

void MyScrollSnapRect::Update() {
    if (!isLerp || parent == nullptr) {
        return;
    }
    // Covers a share of the remaining distance: at 15 and a 1/60 s frame, a quarter of it. The cap
    // at 1 makes a long frame land on the target instead of overshooting.
    const float t = std::min(decelerationRate * Engine::Time::unscaledDeltaTime(), 1.0f);
    parent->anchoredPosition = Engine::Vector2::Lerp(parent->anchoredPosition, lerpTo, t);
    ReportPage();
    // minDistance is compared with the squared distance, so a value of 4 means 2 units. It must be
    // above zero, as the test is strict.
    if ((parent->anchoredPosition - lerpTo).sqrMagnitude() < minDistance) {
        parent->anchoredPosition = lerpTo;
        isLerp = false;
        scrollRect->StopMovement();
        UpdateButtons();
        // Raised after the glide's state is cleared, so a listener can start another move from
        // here and it will stand.
        onLerpPositionDone.Raise(currentChild);
        return;
    }
    Engine::FrameDemand::RequestFrame();
}

void MyScrollSnapRect::UpdateButtons() {
    if (childRects.size() <= 1) {
        return;
    }
    const bool first = currentChild == 0;
    const bool last = currentChild == static_cast<int>(childRects.size()) - 1;
    if (Engine::UI::Button* previous = preBt.Get()) {
        previous->SetInteractable(!first);
    }
    if (Engine::UI::Button* next = nextBt.Get()) {
        next->SetInteractable(!last);
    }
}

void MyScrollSnapRect::ReportPage() {
    const ScrollSnapPages pages = Pages();
    // A row reports a position between pages, a column only the nearest whole page.
    nearestChildFloat =
        isHorizontal ? pages.Fractional(Offset()) : static_cast<float>(pages.Nearest(Offset()));
    onDragParent_Callback.Raise(nearestChildFloat);
}

void MyScrollSnapRect::OnBeginDrag(Engine::UI::PointerEventData& eventData) {
    isLerp = false;
    lerpTo = {};
    // The swipe is measured from where the finger went down, not from where the drag began
    // (the event system starts a drag only after the pointer has moved a little).
    prePos = eventData.pressPosition;
    if (scrollRect != nullptr) {
        scrollRect->OnBeginDrag(eventData);
    }
}

void MyScrollSnapRect::OnDrag(Engine::UI::PointerEventData& eventData) {
    // The scroll view moves the content first, so the page reported below matches the new
    // position.
    if (scrollRect != nullptr) {
        scrollRect->OnDrag(eventData);
    }
    if (wasInit) {
        ReportPage();
    }
}

void MyScrollSnapRect::OnEndDrag(Engine::UI::PointerEventData& eventData) {
    if (scrollRect != nullptr) {
        scrollRect->OnEndDrag(eventData);
        // Drops the speed left by the release, which would compete with the glide.
        scrollRect->StopMovement();
    }
    if (!Init()) {
        return;
    }
    // Towards the next page: the pointer moved left in a row, up (screen y falls) in a column.
    const Engine::Vector2 moved = eventData.position - prePos;
    // In a row, a pointer going from x 400 to 340 gives 60 towards the next page, above the
    // default minPointerMove of 25.
    const float towardsNext = isHorizontal ? -moved.x : -moved.y;
    MoveTo(Pages().AfterDrag(currentChild, Offset(), towardsNext, minPointerMove));
}
