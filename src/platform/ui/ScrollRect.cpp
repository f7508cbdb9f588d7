/*
 * Scrolls by changing the content's anchoredPosition while the view stays still. A drag is
 * measured from where it began, and LateUpdate tracks its speed; after release the same method
 * springs the content back or lets it glide. Overshoot compares the two screen rectangles and
 * gives the move that brings the content back in range, zero when it already is.
 * SetContentPosition applies the axis locks and the clamping. Normalized positions are read from
 * the rectangles rather than stored.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

const RectTransform* ScrollRect::View() const {
    return viewport != nullptr ? viewport : GetComponent<RectTransform>();
}

Vector2 ScrollRect::ScreenToCanvasDelta(Vector2 screenDelta) const {
    // Screen y grows down, canvas y up; scaled parents shrink the move.
    const Render::Affine m = content != nullptr && content->parentRect() != nullptr
                                 ? content->parentRect()->LocalToScreen()
                                 : Render::Affine{1, 0, 0, -1, 0, 0};
    // Column lengths tell how many screen units one parent unit covers, so under scale 0.5 a 30
    // unit drag moves the content 60. A zero scale is replaced by 1 to avoid dividing by zero.
    const double sx = std::hypot(m.xx, m.yx);
    const double sy = std::hypot(m.xy, m.yy);
    return {static_cast<float>(screenDelta.x / (sx > 0 ? sx : 1)),
            static_cast<float>(-screenDelta.y / (sy > 0 ? sy : 1))};
}

Vector2 ScrollRect::Overshoot() const {
    if (content == nullptr || View() == nullptr) {
        return {};
    }
    const Rect view = View()->ScreenRect();
    const Rect c = content->ScreenRect();
    Vector2 fix;  // screen units
    // Works on one screen axis, returning the signed correction. For a view 0..100, content at
    // 20..220 gives -20, content at -150..50 gives 50, and content at -50..150 gives 0.
    auto axis = [](float viewMin, float viewMax, float cMin, float cMax) {
        const float viewSize = viewMax - viewMin;
        const float cSize = cMax - cMin;
        if (cSize <= viewSize) {
            return viewMin - cMin;  // short content rests at the start (top / left)
        }
        if (cMin > viewMin) {
            return viewMin - cMin;
        }
        if (cMax < viewMax) {
            return viewMax - cMax;
        }
        return 0.0f;
    };
    if (horizontal) {
        fix.x = axis(view.xMin(), view.xMax(), c.xMin(), c.xMax());
    }
    if (vertical) {
        fix.y = axis(view.yMin(), view.yMax(), c.yMin(), c.yMax());
    }
    return ScreenToCanvasDelta(fix);
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (content == nullptr) {
        return;
    }
    // A locked axis keeps its current coordinate, whatever the caller passed.
    if (!horizontal) {
        position.x = content->anchoredPosition.x;
    }
    if (!vertical) {
        position.y = content->anchoredPosition.y;
    }
    if (position == content->anchoredPosition) {
        return;
    }
    content->anchoredPosition = position;
    // Overshoot measures the content where it stands, so the new position must be stored before it
    // can be corrected.
    if (movementType == MovementType::Clamped) {
        content->anchoredPosition = content->anchoredPosition + Overshoot();
    }
    FrameDemand::RequestFrame();
    onValueChanged.Raise(Vector2{horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // Stops a running glide without waiting for a drag to begin.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (content == nullptr || !isActiveAndEnabled()) {
        return;
    }
    // OnDrag checks this flag, so a drag refused above stays without effect.
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = eventData.position;
    contentStart_ = content->anchoredPosition;
    previousPosition_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || content == nullptr) {
        return;
    }
    // Counting from the drag's start rather than adding up deltas keeps resistance and clamping
    // from accumulating.
    Vector2 target = contentStart_ + ScreenToCanvasDelta(eventData.position - pointerStart_);
    if (!horizontal) {
        target.x = contentStart_.x;
    }
    if (!vertical) {
        target.y = contentStart_.y;
    }
    if (movementType == MovementType::Elastic) {
        // Past the end the content follows less and less (a rubber band).
        content->anchoredPosition = target;
        const Vector2 over = Overshoot();
        const Rect view = View()->rect();
        auto band = [](float over, float size) {
            // An empty view would divide by zero below, and without overshoot there is nothing to
            // resist.
            if (size <= 0.0f || over == 0.0f) {
                return 0.0f;
            }
            const float pulled = std::fabs(over);
            // The kept distance grows ever more slowly and stays below `size`: pulling 100 past
            // the end of a 1000 unit view keeps about 52. The rest is returned with the sign of
            // `over`, which points back into range.
            const float kept = (1.0f - 1.0f / (pulled * 0.55f / size + 1.0f)) * size;
            return (over < 0 ? -1.0f : 1.0f) * (pulled - kept);
        };
        target.x += band(over.x, view.width);
        target.y += band(over.y, view.height);
    }
    SetContentPosition(target);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
    // Asks for a frame so LateUpdate can take over with the speed gathered during the drag.
    FrameDemand::RequestFrame();
}

void ScrollRect::LateUpdate() {
    if (content == nullptr) {
        return;
    }
    // Unscaled time keeps scrolling independent of the game's time scale. A zero step is rejected
    // because the speed below divides by it.
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) {
        return;
    }
    if (dragging_) {
        // The speed of the last moves, smoothed, is what the content glides on with.
        const Vector2 moved = (content->anchoredPosition - previousPosition_) / dt;
        // At 60 frames a second the newest speed weighs one sixth; from 0.1 s upward it replaces
        // the old one. Holding the pointer still feeds in zeros, so the glide fades before
        // release.
        velocity_ = Vector2::Lerp(velocity_, moved, std::min(1.0f, dt * 10.0f));
        previousPosition_ = content->anchoredPosition;
        return;
    }
    Vector2 position = content->anchoredPosition;
    const Vector2 over = Overshoot();
    const bool outside = over.x != 0.0f || over.y != 0.0f;
    if (movementType == MovementType::Elastic && outside) {
        // Closes a share of the gap per frame: dt 0.016 with elasticity 0.1 covers 16 percent. The
        // lower bound avoids dividing by zero.
        const float k = std::min(1.0f, dt / std::max(elasticity, 1e-3f));
        position = position + over * k;
        if (std::fabs(over.x) < 0.5f && std::fabs(over.y) < 0.5f) {
            position = position + over;
        }
        // The spring takes over from any glide, so the two never push together.
        velocity_ = {};
        SetContentPosition(position);
        return;
    }
    // Compared squared, so speeds under 1 unit per second count as rest.
    if (!inertia || velocity_.sqrMagnitude() < 1.0f) {
        velocity_ = {};
        return;
    }
    // decelerationRate is the fraction of speed left after one second, whatever the frame rate: at
    // 0.135, a speed of 1000 falls to 135.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    position = position + velocity_ * dt;
    // `position` keeps the requested value, so the comparisons below reveal an axis that was
    // clamped or locked.
    SetContentPosition(position);
    // Stopped by an end: that axis has no speed left.
    if (std::fabs(content->anchoredPosition.x - position.x) > 0.01f) {
        velocity_.x = 0.0f;
    }
    if (std::fabs(content->anchoredPosition.y - position.y) > 0.01f) {
        velocity_.y = 0.0f;
    }
    if (velocity_.sqrMagnitude() >= 1.0f) {
        FrameDemand::RequestFrame();
    }
    previousPosition_ = content->anchoredPosition;
}

float ScrollRect::verticalNormalizedPosition() const {
    if (content == nullptr || View() == nullptr) {
        return 0.0f;
    }
    const Rect view = View()->ScreenRect();
    const Rect c = content->ScreenRect();
    // The length that does not fit in the view. With view 300 and content 1000 it is 700; a
    // content top 175 above the view's top then reads 0.75.
    const float room = c.height - view.height;
    if (room <= 0.0f) {
        // Content that fits rests at the top, which is 1 on this axis.
        return 1.0f;
    }
    // Screen y down: at the top the content's top meets the view's top.
    return Mathf::Clamp01(1.0f - (view.yMin() - c.yMin()) / room);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (content == nullptr || View() == nullptr) {
        return;
    }
    const Rect view = View()->ScreenRect();
    const Rect c = content->ScreenRect();
    const float room = c.height - view.height;
    if (room <= 0.0f) {
        return;
    }
    // Inverts the getter: 1 aligns the top edges, 0 aligns the bottom edges.
    const float wantedTop = view.yMin() - (1.0f - Mathf::Clamp01(value)) * room;
    SetContentPosition(content->anchoredPosition +
                       ScreenToCanvasDelta({0.0f, wantedTop - c.yMin()}));
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (content == nullptr || View() == nullptr) {
        return 0.0f;
    }
    const Rect view = View()->ScreenRect();
    const Rect c = content->ScreenRect();
    const float room = c.width - view.width;
    if (room <= 0.0f) {
        // Content that fits rests at the left, which is 0 here; unlike the vertical value, this
        // one grows along the screen axis.
        return 0.0f;
    }
    return Mathf::Clamp01((view.xMin() - c.xMin()) / room);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (content == nullptr || View() == nullptr) {
        return;
    }
    const Rect view = View()->ScreenRect();
    const Rect c = content->ScreenRect();
    const float room = c.width - view.width;
    if (room <= 0.0f) {
        return;
    }
    // Value 0 aligns the left edges and 1 the right edges. The move goes through
    // SetContentPosition, so it has no effect while `horizontal` is off.
    const float wantedLeft = view.xMin() - Mathf::Clamp01(value) * room;
    SetContentPosition(content->anchoredPosition +
                       ScreenToCanvasDelta({wantedLeft - c.xMin(), 0.0f}));
}

}  // namespace Engine::UI
