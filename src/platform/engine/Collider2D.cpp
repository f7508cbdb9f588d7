/*
 * Answers point, ray and overlap queries for colliders, and enters them in the physics world while
 * they are live. Each query fetches a fresh worldShape and branches on circle or quadrilateral, so
 * a moved object needs no update call. The quadrilateral paths build on EdgeNormal, which is
 * outward only if the corners run anticlockwise; every worldShape override must keep that order.
 */
#include "platform/engine/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Physics2D.h"

namespace Engine {
namespace {

// Outward normal of the edge from corner i to corner i+1 of an anticlockwise polygon.
Vector2 EdgeNormal(const std::array<Vector2, 4>& c, size_t i) {
    // The edge is turned a quarter clockwise: a bottom edge running along (1, 0) gives (0, -1),
    // pointing down and out.
    const Vector2 edge = c[(i + 1) % 4] - c[i];
    return Vector2{edge.y, -edge.x}.normalized();
}

// Signed distance of the point outside the polygon's edge lines (<= 0 inside all of them).
float OutsideBy(const std::array<Vector2, 4>& c, Vector2 p) {
    // The largest distance over the four edge lines decides. Past a corner this is less than the
    // true distance: a point 3 right of and 4 above the top right corner of an upright box gives
    // 4, not 5. It therefore serves as an inside test, not as a measure of range.
    float worst = -std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < 4; ++i) {
        worst = std::max(worst, Vector2::Dot(p - c[i], EdgeNormal(c, i)));
    }
    return worst;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // This is the squared length, which makes t a fraction of the segment; zero means both ends
    // coincide, and the distance to a is used.
    const float length = ab.sqrMagnitude();
    const float t = length > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / length) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

// Separating axis test over the edge normals of a only, so callers must also run it with the
// shapes swapped.
bool Separated(const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b) {
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 axis = EdgeNormal(a, i);
        float minA = std::numeric_limits<float>::infinity(), maxA = -minA;
        float minB = minA, maxB = -minA;
        for (const Vector2& p : a) {
            minA = std::min(minA, Vector2::Dot(p, axis));
            maxA = std::max(maxA, Vector2::Dot(p, axis));
        }
        for (const Vector2& p : b) {
            minB = std::min(minB, Vector2::Dot(p, axis));
            maxB = std::max(maxB, Vector2::Dot(p, axis));
        }
        constexpr float kTouch = 1e-5f;  // shared edges of neighbouring cells are not overlaps
        if (maxA <= minB + kTouch || maxB <= minA + kTouch) {
            return true;
        }
    }
    return false;
}
}  // namespace

// An override in a derived collider must call this one, or the shape is not registered with
// Physics2D; the same holds for OnDisable.
void Collider2D::OnEnable() {
    Physics2D::Register(this);
}
void Collider2D::OnDisable() {
    Physics2D::Unregister(this);
}

Rect Collider2D::bounds() const {
    const WorldShape shape = worldShape();
    if (shape.isCircle) {
        return {shape.center.x - shape.radius, shape.center.y - shape.radius, 2 * shape.radius,
                2 * shape.radius};
    }
    float minX = shape.corners[0].x, maxX = minX, minY = shape.corners[0].y, maxY = minY;
    for (const Vector2& p : shape.corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    const WorldShape shape = worldShape();
    if (shape.isCircle) {
        return Vector2::Distance(point, shape.center) <= shape.radius;
    }
    // The small tolerance keeps points on the edge inside despite rounding.
    return OutsideBy(shape.corners, point) <= 1e-6f;
}

std::optional<RaycastHit2D> Collider2D::Cast(Vector2 origin, Vector2 direction, float maxDistance) {
    const WorldShape shape = worldShape();
    RaycastHit2D hit;
    hit.collider = this;
    if (OverlapPoint(origin)) {
        hit.point = origin;
        // A ray starting inside crosses no edge, so the normal simply faces back along the ray.
        hit.normal = -direction;
        return hit;
    }
    if (shape.isCircle) {
        const Vector2 toCenter = shape.center - origin;
        const float along = Vector2::Dot(toCenter, direction);
        // Squared distance from the centre to the ray's line, by Pythagoras; it holds only for a
        // direction of length 1. From (0, 0) along (1, 0) to a circle at (5, 3) with radius 5:
        // along is 5, missBy 34 - 25 = 9, and t = 5 - sqrt(25 - 9) = 1.
        const float missBy = toCenter.sqrMagnitude() - along * along;
        const float r2 = shape.radius * shape.radius;
        // The origin is already known to be outside, so a centre behind it means the circle cannot
        // lie ahead.
        if (along < 0.0f || missBy > r2) {
            return std::nullopt;
        }
        const float t = along - std::sqrt(r2 - missBy);
        if (t > maxDistance) {
            return std::nullopt;
        }
        hit.distance = t;
        hit.point = origin + direction * t;
        hit.normal = (hit.point - shape.center).normalized();
        return hit;
    }
    // Clip the ray against each edge's half-plane (Cyrus-Beck).
    float enter = 0.0f;
    // Starting at maxDistance builds the range limit into the clipping, with no separate check at
    // the end.
    float exit = maxDistance;
    Vector2 enterNormal;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 n = EdgeNormal(shape.corners, i);
        const float distance = Vector2::Dot(origin - shape.corners[i], n);  // > 0 outside
        const float speed = Vector2::Dot(direction, n);
        if (std::fabs(speed) < 1e-9f) {
            if (distance > 0.0f) {
                return std::nullopt;  // parallel and outside this edge
            }
            continue;
        }
        const float t = -distance / speed;
        // Negative speed means the ray is crossing inward, so the latest entry and the earliest
        // exit bound the part inside. For a box spanning x 2 to 4, a ray from (0, 0) along (1, 0)
        // enters at 2 and exits at 4; with maxDistance 1, enter exceeds exit and it misses.
        if (speed < 0.0f) {
            if (t > enter) {
                enter = t;
                enterNormal = n;
            }
        } else {
            exit = std::min(exit, t);
        }
        if (enter > exit) {
            return std::nullopt;
        }
    }
    hit.distance = enter;
    hit.point = origin + direction * enter;
    hit.normal = enterNormal;
    return hit;
}

bool Collider2D::Overlaps(const WorldShape& a, const WorldShape& b) {
    if (a.isCircle && b.isCircle) {
        return Vector2::Distance(a.center, b.center) < a.radius + b.radius;
    }
    if (a.isCircle || b.isCircle) {
        const WorldShape& circle = a.isCircle ? a : b;
        const WorldShape& box = a.isCircle ? b : a;
        // Needed because a small circle deep inside a large box is farther than its radius from
        // every edge.
        if (OutsideBy(box.corners, circle.center) <= 0.0f) {
            return true;
        }
        for (size_t i = 0; i < 4; ++i) {
            if (DistanceToSegment(circle.center, box.corners[i], box.corners[(i + 1) % 4]) <
                circle.radius) {
                return true;
            }
        }
        return false;
    }
    // One separating axis from either shape is enough to rule out an overlap.
    return !Separated(a.corners, b.corners) && !Separated(b.corners, a.corners);
}

}  // namespace Engine
