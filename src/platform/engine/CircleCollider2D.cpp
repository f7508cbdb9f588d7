/*
 * Builds the world-space circle from the object's transform at each call.
 */
#include "platform/engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Collider2D::WorldShape CircleCollider2D::worldShape() const {
    WorldShape shape;
    shape.isCircle = true;
    shape.center = transform()->TransformPoint(offset()).xy();
    const Vector3 scale = transform()->lossyScale();
    // Absolute values keep a mirrored object's radius positive: radius 0.5 at scale (-3, 2) gives
    // 1.5.
    shape.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

}  // namespace Engine
