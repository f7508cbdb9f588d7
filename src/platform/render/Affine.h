#pragma once

#include <cmath>

#include "platform/render/Geometry.h"

namespace Engine::Render {

// A 2D affine transform, laid out like cairo's matrix: x' = xx*x + xy*y + x0,
// y' = yx*x + yy*y + y0.
struct Affine {
    double xx = 1.0;
    double yx = 0.0;
    double xy = 0.0;
    double yy = 1.0;
    double x0 = 0.0;
    double y0 = 0.0;

    static constexpr Affine Identity() { return {}; }
    static constexpr Affine Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine Scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Rotation(double radians) {
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        return {c, s, -s, c, 0, 0};
    }
    // Position, rotation about that position, then scale: how a sprite is placed.
    static Affine Trs(Point position, double radians, double sx, double sy) {
        return Translation(position.x, position.y) * Rotation(radians) * Scaling(sx, sy);
    }

    // this * o: applies o first, then this (the order of Canvas::Transform calls).
    constexpr Affine operator*(const Affine& o) const {
        return {xx * o.xx + xy * o.yx, yx * o.xx + yy * o.yx,      xx * o.xy + xy * o.yy,
                yx * o.xy + yy * o.yy, xx * o.x0 + xy * o.y0 + x0, yx * o.x0 + yy * o.y0 + y0};
    }
    constexpr Point Apply(Point p) const {
        return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0};
    }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace Engine::Render
