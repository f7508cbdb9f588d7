/*
 * Turns a frame's pointer events into gesture events. Feed runs through the list in order and
 * hands presses, releases and merged moves to the handlers, which share the pressed flag, the
 * start point and the last reported point. Each handler updates these before it raises its event,
 * so listeners see the new state.
 */
#include "platform/input/GestureRecognizer.h"

namespace Engine {

void GestureRecognizer::Feed(std::span<const PointerEvent> events) {
    bool moved = false;
    Vector2 movedTo;
    auto flush = [&] {
        if (moved) {
            moved = false;
            OnPointerMove(movedTo);
        }
    };
    for (const PointerEvent& event : events) {
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                // A waiting move is reported before the press or release that follows it, so that
                // it counts towards the touch it belongs to.
                flush();
                OnPointerDown(event.position);
                break;
            case PointerEvent::Kind::Move:
                moved = true;
                // Later moves overwrite earlier ones: moves to x 5 and then 9 raise one swipe to
                // 9.
                movedTo = event.position;
                break;
            case PointerEvent::Kind::Up:
                flush();
                OnPointerUp(event.position);
                break;
        }
    }
    flush();
}

GestureRecognizer& GestureRecognizer::Main() {
    static GestureRecognizer main;
    return main;
}

void GestureRecognizer::OnPointerDown(Vector2 position) {
    isDown_ = true;
    start_ = position;
    last_ = position;
    touchDown.Raise(Gesture{position, position, Vector2::zero(), SwipeDirection::None});
}

void GestureRecognizer::OnPointerMove(Vector2 position) {
    if (!isDown_ || position == last_) {
        return;
    }
    const Vector2 delta = position - last_;
    last_ = position;
    swiped.Raise(Gesture{position, start_, delta, Gesture::DirectionOf(delta)});
}

void GestureRecognizer::OnPointerUp(Vector2 position) {
    if (!isDown_) {
        return;
    }
    isDown_ = false;
    last_ = position;
    const Vector2 total = position - start_;
    touchUp.Raise(Gesture{position, start_, total, Gesture::DirectionOf(total)});
}

}  // namespace Engine
