#pragma once

#include "platform/engine/Math.h"

namespace Engine {

class Collider2D;

// The nearest collider a ray met; converts to false when it met none.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;         // of the surface hit; against the ray when it started inside
    float distance = 0.0f;  // from the ray's origin, in world units

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
