/*
 * Keeps one process-wide input state in two halves: queues that the host fills at any moment, and
 * the current frame's values that the getters read. BeginFrame joins them by clearing the
 * per-frame values, taking the queues and replaying them in order. Until it runs, queued events
 * are invisible to the getters, and what it publishes stays the same until its next call or a
 * Reset.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <set>

namespace Engine {

namespace {

struct QueuedKey {
    std::string name;
    bool down = false;
};

struct State {
    Vector2 position;
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    // The transparent std::less<> lets the getters look up a string_view without building a
    // std::string.
    std::set<std::string, std::less<>> held;
    std::set<std::string, std::less<>> downThisFrame;
    std::set<std::string, std::less<>> upThisFrame;
    std::string text;
    std::vector<PointerEvent> pointerEvents;

    std::vector<PointerEvent> queuedPointer;
    std::vector<QueuedKey> queuedKeys;
    std::string queuedText;
};

State& state() {
    static State s;
    return s;
}

bool IsCancelKey(std::string_view name) {
    return name == "Escape" || name == "AC Back";
}

}  // namespace

Vector2 Input::mousePosition() {
    return state().position;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && state().pressed;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && state().pressedThisFrame;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && state().releasedThisFrame;
}

bool Input::GetKey(std::string_view name) {
    return state().held.contains(name);
}

bool Input::GetKeyDown(std::string_view name) {
    return state().downThisFrame.contains(name);
}

bool Input::GetKeyUp(std::string_view name) {
    return state().upThisFrame.contains(name);
}

bool Input::GetButtonDown(std::string_view button) {
    if (button != "Cancel") {
        return false;
    }
    const auto& down = state().downThisFrame;
    return std::any_of(down.begin(), down.end(),
                       [](const std::string& k) { return IsCancelKey(k); });
}

const std::string& Input::inputString() {
    return state().text;
}

// The reference is to the live list, which the next BeginFrame empties and refills.
const std::vector<PointerEvent>& Input::pointerEvents() {
    return state().pointerEvents;
}

bool Input::anyKeyDown() {
    return !state().downThisFrame.empty() || state().pressedThisFrame;
}

void Input::QueuePointer(PointerEvent::Kind kind, Vector2 position) {
    state().queuedPointer.push_back({kind, position});
}

void Input::QueueKey(std::string name, bool down) {
    state().queuedKeys.push_back({std::move(name), down});
}

void Input::QueueText(std::string utf8) {
    state().queuedText += utf8;
}

bool Input::HasQueued() {
    const State& s = state();
    return !s.queuedPointer.empty() || !s.queuedKeys.empty() || !s.queuedText.empty();
}

void Input::BeginFrame() {
    State& s = state();
    s.pressedThisFrame = false;
    s.releasedThisFrame = false;
    s.downThisFrame.clear();
    s.upThisFrame.clear();
    s.text.clear();
    s.pointerEvents.clear();

    // The frame's list was just cleared, so the swap delivers the queue and leaves it empty in one
    // step.
    s.pointerEvents.swap(s.queuedPointer);
    // A press and release in one batch set both frame flags yet leave pressed false, so a quick
    // tap is seen by GetMouseButtonDown and GetMouseButtonUp but not by GetMouseButton.
    for (const PointerEvent& e : s.pointerEvents) {
        s.position = e.position;
        if (e.kind == PointerEvent::Kind::Down) {
            s.pressed = true;
            s.pressedThisFrame = true;
        } else if (e.kind == PointerEvent::Kind::Up) {
            s.pressed = false;
            s.releasedThisFrame = true;
        }
    }
    for (QueuedKey& key : s.queuedKeys) {
        if (key.down) {
            // Sets absorb repeats of a name. A repeated down event for a held key still enters
            // downThisFrame, so GetKeyDown answers true again in that frame.
            s.held.insert(key.name);
            s.downThisFrame.insert(key.name);
        } else {
            s.held.erase(key.name);
            s.upThisFrame.insert(key.name);
        }
    }
    s.queuedKeys.clear();
    s.text.swap(s.queuedText);
    s.queuedText.clear();
}

void Input::Reset() {
    // Drops the queues too, so events waiting for the next frame are lost.
    state() = State{};
}

}  // namespace Engine
