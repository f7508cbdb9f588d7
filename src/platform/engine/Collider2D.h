#pragma once

#include <array>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/RaycastHit2D.h"

namespace Engine {

// A 2D shape on a game object, found by ray casts and point queries and reported in contact
// callbacks. The object's layer decides which layer masks see it. While enabled and active it
// is in the physics world. Triggers and solid colliders report contacts without needing a
// rigid body; nothing is pushed apart (the game moves its cars itself).
class Collider2D : public Component {
  public:
    // The collider's shape in world space: a circle, or a convex quadrilateral (anticlockwise).
    struct WorldShape {
        bool isCircle = false;
        Vector2 center;
        float radius = 0.0f;
        std::array<Vector2, 4> corners{};
    };

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    // Centre of the shape relative to the object, in its local units.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value) { offset_ = value; }

    virtual WorldShape worldShape() const = 0;
    // The smallest axis-aligned rectangle around the shape.
    Rect bounds() const;
    // Whether the world point lies inside the shape (its edge included).
    bool OverlapPoint(Vector2 point) const;
    // Where the ray (direction of length 1) enters the shape within maxDistance; a ray that
    // starts inside hits at distance 0.
    std::optional<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float maxDistance);
    // Whether the two shapes overlap (touching edges do not count).
    static bool Overlaps(const WorldShape& a, const WorldShape& b);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool isTrigger_ = false;
    Vector2 offset_;
};

}  // namespace Engine
