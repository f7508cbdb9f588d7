/*
 * Converts between a number in a range and a position along one axis. Value changes go through
 * Set, which limits and stores the number, moves the anchors of the fill and handle, then raises
 * the event if asked. Presses and drags arrive through UpdateDrag, which turns a screen point into
 * a fraction of the track.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

void Slider::Start() {
    // Brings the initial value inside the limits and draws it without raising the event.
    Set(value_, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) {
        return 0.0f;
    }
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(value)));
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    // The limits may be given in reverse, and Clamp needs them ordered. With a minimum of 10 and a
    // maximum of 0, the value 2.5 normalises to 0.75.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    float v = Mathf::Clamp(value, lo, hi);
    if (wholeNumbers) {
        v = std::round(v);
    }
    const bool changed = v != value_;
    // The value is stored and drawn before the event, so handlers read the new state. Drawing
    // happens even when the value is unchanged, which picks up altered limits.
    value_ = v;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Raise(value_);
    }
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    auto setAxis = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (fillRect != nullptr) {
        if (reversed) {
            // Reversed directions fill from the far end: at 0.3 the fill spans 0.7 to 1.
            setAxis(fillRect->anchorMin, 1.0f - n);
            setAxis(fillRect->anchorMax, 1.0f);
        } else {
            setAxis(fillRect->anchorMin, 0.0f);
            setAxis(fillRect->anchorMax, n);
        }
    }
    if (handleRect != nullptr) {
        const float at = reversed ? 1.0f - n : n;
        setAxis(handleRect->anchorMin, at);
        setAxis(handleRect->anchorMax, at);
    }
    FrameDemand::RequestFrame();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the handle's parent (the area it slides in), else the slider itself.
    const RectTransform* track = nullptr;
    if (handleRect != nullptr) {
        track = handleRect->parentRect();
    }
    if (track == nullptr && fillRect != nullptr) {
        track = fillRect->parentRect();
    }
    if (track == nullptr) {
        track = GetComponent<RectTransform>();
    }
    Vector2 local;
    // If the point cannot be converted, the value stays as it was.
    if (track == nullptr || !track->ScreenPointToLocal(eventData.position, local)) {
        return;
    }
    const Rect r = track->rect();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // The lower bound on the size avoids dividing by zero on a collapsed track. On a 200 wide
    // track, a point 50 from the left gives 0.25, or 0.75 when running right to left.
    float n = horizontal ? (local.x - r.xMin()) / std::max(r.width, 1e-3f)
                         : (local.y - r.yMin()) / std::max(r.height, 1e-3f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) {
        n = 1.0f - n;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The base handler returns nothing about a refused press, so the check is repeated here.
    if (IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;  // the value follows the finger at once
}

}  // namespace Engine::UI
