#pragma once

#include <limits>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Math.h"
#include "platform/engine/RaycastHit2D.h"

namespace Engine {

// Queries against the enabled 2D colliders on active objects, filtered by layer mask
// (bit n set = layer n seen), and the once-per-frame contact step that calls
// OnTriggerEnter2D / Stay / Exit (when either collider is a trigger) or OnCollisionEnter2D /
// Stay / Exit on every component of both objects. A contact whose collider is destroyed ends
// without an exit; one that is disabled or moved apart gets its exit.
class Physics2D {
  public:
    static constexpr int kAllLayers = ~0;

    // The nearest collider along the ray (direction need not be of length 1).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = kAllLayers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(
        Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
        int layerMask = kAllLayers);
    // A collider containing the point (the most recently enabled one), or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);

    // Contacts between these two layers are not reported (queries still see both).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Called by the runtime: the contact step of each frame, and a fresh start.
    static void Step();
    static void Reset();

    // Called by colliders as they are enabled and disabled.
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
    static size_t colliderCount();

  private:
    // Delivers one contact callback (phase 0 enter, 1 stay, 2 exit) to one component.
    static void Notify(Component* component, Collider2D* self, Collider2D* other, bool trigger,
                       int phase);
    static void TellObject(Collider2D* self, Collider2D* other, bool trigger, int phase);
};

}  // namespace Engine
