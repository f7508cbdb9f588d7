#pragma once

#include <optional>

#include "platform/engine/Math.h"

namespace Engine::UI {

class RectTransform;

// The anchored position that puts the element's pivot on a screen point (reference units, top
// left origin), keeping its anchors; nothing when its parent's space cannot be inverted.
std::optional<Vector2> AnchoredPositionAt(const RectTransform& element, Vector2 screenPoint);
// Moves the element's pivot to the screen point; false when it cannot.
bool MoveToScreenPoint(RectTransform& element, Vector2 screenPoint);

}  // namespace Engine::UI
