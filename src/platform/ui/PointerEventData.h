#pragma once

#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// What the event system tells a handler about the pointer. Positions are in reference units
// (1080 x 1920, origin top left).
struct PointerEventData {
    Vector2 position;
    Vector2 delta;                          // since the last event
    Vector2 pressPosition;                  // where the press began
    GameObject* pointerEnter = nullptr;     // the element under the pointer
    GameObject* pointerPress = nullptr;     // the element that took the press
    GameObject* pointerDrag = nullptr;      // the element that takes the drag
    GameObject* rawPointerPress = nullptr;  // the element hit when the press began
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a handler may clear it to drag at once
    int clickCount = 0;
    float clickTime = 0.0f;
};

}  // namespace Engine::UI
