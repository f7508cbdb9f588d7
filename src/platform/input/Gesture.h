#pragma once

#include "platform/engine/Math.h"

namespace Engine {

// Which way a swipe goes on screen, from its dominant axis. Positions are the pointer's as
// Input gives them (reference units, origin top left), so Up is towards smaller y.
enum class SwipeDirection { None, Left, Right, Up, Down };

// One report of the touch-gesture recogniser: where the touch is now, where it began, how it
// moved since the last report and which way that was.
struct Gesture {
    Vector2 position;
    Vector2 startPosition;
    Vector2 delta;
    SwipeDirection direction = SwipeDirection::None;

    // The direction of a movement: the axis it moved furthest along (horizontal on a tie);
    // None when it did not move.
    static SwipeDirection DirectionOf(Vector2 movement);
};

}  // namespace Engine
