/*
 * Turns corner points, spline points or star parameters into Path outlines. The functions share no
 * state and return a new path by value. Two of them hand a corner list to AddPolygon, while the
 * spline emits its own cubic segments.
 */
#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Render::Shapes {

Path FourPoint(const std::array<Point, 4>& corners) {
    return Path().AddPolygon({corners.begin(), corners.end()});
}

Path CatmullRom(const std::vector<Point>& points, bool closed, double tension) {
    Path path;
    const std::size_t n = points.size();
    if (n == 0) {
        return path;
    }
    path.MoveTo(points[0]);
    if (n == 1) {
        return path;
    }
    // Neighbours past the ends repeat the end point on an open curve and wrap on a closed one.
    auto at = [&](std::ptrdiff_t i) -> Point {
        const auto count = static_cast<std::ptrdiff_t>(n);
        if (closed) {
            // The remainder of a negative number is negative in C++, so count is added before the
            // second %: with 4 points, -1 becomes 3.
            return points[static_cast<std::size_t>(((i % count) + count) % count)];
        }
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, count - 1))];
    };
    const double k = tension / 3.0;  // 0.5 tension: tangent (p2 - p0) / 2, control at 1/3
    const std::size_t spans = closed ? n : n - 1;
    for (std::size_t s = 0; s < spans; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        const Point p0 = at(i - 1);
        const Point p1 = at(i);
        const Point p2 = at(i + 1);
        const Point p3 = at(i + 2);
        // At tension 0.5, k is 1/6. On an open curve through x = 0, 6, 12 the first span has p0 =
        // p1 = 0, giving controls at 1 and 4.
        path.CurveTo(p1 + (p2 - p0) * k, p2 - (p3 - p1) * k, p2);
    }
    if (closed) {
        path.Close();
    }
    return path;
}

Path Star(Point centre, int points, double outerRadius, double innerRadius) {
    std::vector<Point> corners;
    // At least two tips, which also keeps the division below away from zero.
    const int tips = std::max(points, 2);
    for (int i = 0; i < 2 * tips; ++i) {
        const double angle = -std::numbers::pi / 2.0 + i * std::numbers::pi / tips;
        const double r = (i % 2 == 0) ? outerRadius : innerRadius;
        corners.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return Path().AddPolygon(corners);
}

}  // namespace Engine::Render::Shapes
