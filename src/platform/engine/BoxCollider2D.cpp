/*
 * Turns the local rectangle into four world-space corners through the object's transform, anew at
 * each call.
 */
#include "platform/engine/BoxCollider2D.h"

#include <algorithm>

namespace Engine {

Collider2D::WorldShape BoxCollider2D::worldShape() const {
    WorldShape shape;
    const Vector2 half = size_ * 0.5f;
    const Vector2 local[4] = {
        offset() + Vector2{-half.x, -half.y}, offset() + Vector2{half.x, -half.y},
        offset() + Vector2{half.x, half.y}, offset() + Vector2{-half.x, half.y}};
    for (size_t i = 0; i < 4; ++i) {
        shape.corners[i] = transform()->TransformPoint(local[i]).xy();
    }
    // A mirrored object turns the corners clockwise; keep them anticlockwise.
    const Vector2 e1 = shape.corners[1] - shape.corners[0];
    // The sign of the cross product gives the winding. A 2 by 2 box mirrored in x has e1 = (-2, 0)
    // and e2 = (0, 2), giving -4, so it is reversed; otherwise Collider2D's edge normals would
    // point inward.
    const Vector2 e2 = shape.corners[2] - shape.corners[1];
    if (e1.x * e2.y - e1.y * e2.x < 0.0f) {
        std::reverse(shape.corners.begin(), shape.corners.end());
    }
    shape.center = transform()->TransformPoint(offset()).xy();
    return shape;
}

}  // namespace Engine
