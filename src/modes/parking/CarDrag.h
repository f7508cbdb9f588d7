#pragma once

#include "platform/engine/Math.h"

namespace Gameplays::Lotrix {

// Which way the finger moved since the last report (the touch recogniser's swipe direction).
enum class DragDirection { None, Left, Right, Up, Down };

// One report of a moving or lifted touch, as the level map hears it: the pointer in world
// units (through the play field's camera, at depth 0) and the way it went.
struct CarDrag {
    Engine::Vector2 worldPosition;
    DragDirection direction = DragDirection::None;
};

}  // namespace Gameplays::Lotrix
