#pragma once

#include <span>

#include "platform/engine/Event.h"
#include "platform/input/Gesture.h"
#include "platform/input/Input.h"

namespace Engine {

// The touch-gesture recogniser: fed the pointer (press, move, release, in Input's reference
// units, origin top left), it reports a swipe every time a pressed touch moves and a touch-up
// when it lifts. One touch is followed at a time; a press while one is down starts over from
// the new press. The input step feeds each frame's pointer events with Feed, so a moving touch
// gives one swipe per update.
class GestureRecognizer {
  public:
    // The recogniser the game listens to and the host feeds.
    static GestureRecognizer& Main();

    // A frame's pointer events in order; the moves between presses and releases count as one
    // move to where the pointer ended up.
    void Feed(std::span<const PointerEvent> events);

    void OnPointerDown(Vector2 position);
    // Ignored while no touch is down and when the position has not changed.
    void OnPointerMove(Vector2 position);
    // Ignored while no touch is down.
    void OnPointerUp(Vector2 position);
    // Forgets the touch without reporting it (focus lost, scene switch).
    void Cancel() { isDown_ = false; }

    bool isTouching() const { return isDown_; }

    // A touch went down (direction None).
    Event<const Gesture&> touchDown;
    // A pressed touch moved; `direction` is the way it moved since the last report.
    Event<const Gesture&> swiped;
    // The touch lifted; `delta` and `direction` are those of the whole touch.
    Event<const Gesture&> touchUp;

  private:
    bool isDown_ = false;
    Vector2 start_;
    Vector2 last_;
};

}  // namespace Engine
