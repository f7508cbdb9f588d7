#pragma once

// Taps and key presses the way a player makes them: pressed in one frame, released in the next.

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace LotrixTest {

// Presses and releases the pointer on the middle of `object`'s screen rectangle; `step` runs one
// frame after each.
inline void TapMiddle(Engine::GameObject& object, const std::function<void()>& step) {
    const Engine::Rect rect = object.GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    const Engine::Vector2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
    Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, middle);
    step();
    Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, middle);
    step();
}

// Presses and releases `key`; `step` runs one frame after each.
inline void PressKey(const std::string& key, const std::function<void()>& step) {
    Engine::Input::QueueKey(key, true);
    step();
    Engine::Input::QueueKey(key, false);
    step();
}

}  // namespace LotrixTest
