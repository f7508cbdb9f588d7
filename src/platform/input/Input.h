#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

// One pointer change as the host saw it, in reference units (1080 x 1920, origin top left).
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vector2 position;
};

// Pointer and keyboard state for the current frame, fed by the host. Mouse and touch are the
// same pointer (button 0). Keys are named as SDL names them ("Escape", "Z", "Return", "Left");
// the "Cancel" button is Escape or the phone's back key. Main thread only.
class Input {
  public:
    // Last pointer position in reference units, origin top left.
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    // True in the frame the pointer went down / up.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // "Cancel" (Escape, back key); other names answer false.
    static bool GetButtonDown(std::string_view button);
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // The pointer changes of this frame, in order (the event system walks them).
    static const std::vector<PointerEvent>& pointerEvents();
    static bool anyKeyDown();

    // --- the host's side ---
    static void QueuePointer(PointerEvent::Kind kind, Vector2 position);
    static void QueueKey(std::string name, bool down);
    static void QueueText(std::string utf8);
    // Whether events wait for the next frame.
    static bool HasQueued();
    // Moves the queued events into this frame's state (the runtime's input hook calls it).
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
