/*
 * Picks a direction by comparing the sizes of the two components of a movement.
 */
#include "platform/input/Gesture.h"

#include <cmath>

namespace Engine {

SwipeDirection Gesture::DirectionOf(Vector2 movement) {
    if (movement.x == 0.0f && movement.y == 0.0f) {
        return SwipeDirection::None;
    }
    // On a tie x wins: (3, -3) gives Right.
    if (std::fabs(movement.x) >= std::fabs(movement.y)) {
        return movement.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    }
    return movement.y < 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace Engine
