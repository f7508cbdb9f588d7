#pragma once

namespace Engine {

class Collider2D;

// What a component hears about a contact between two solid (non-trigger) colliders.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // this object's collider
};

}  // namespace Engine
