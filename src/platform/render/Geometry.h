/*
 * Plain value types in double precision for positions, sizes and boxes, usable in constant
 * expressions. Right, Bottom and Center are computed on demand from a rect's corner and size.
 */
#pragma once

#include <cmath>

namespace Engine::Render {

struct Point {
    double x = 0.0;
    double y = 0.0;

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(double s) const { return {x * s, y * s}; }
    // Exact comparison with no tolerance, so results of different arithmetic may compare unequal.
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0.0;
    double height = 0.0;
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    constexpr double Right() const { return x + width; }
    constexpr double Bottom() const { return y + height; }
    constexpr Point Center() const { return {x + width / 2.0, y + height / 2.0}; }
    // Left and top edges are inside, right and bottom are not: a rect from 0 to 10 holds x = 0 but
    // not x = 10, so abutting rects never share a point, and a zero-sized one holds none.
    constexpr bool Contains(Point p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // A rect of the given size centred on a point.
    static constexpr Rect Centered(Point c, Size s) {
        return {c.x - s.width / 2.0, c.y - s.height / 2.0, s.width, s.height};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine::Render
