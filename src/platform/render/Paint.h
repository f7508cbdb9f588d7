#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"

namespace Engine::Render {

struct GradientStop {
    double offset = 0.0;  // 0..1 along the gradient
    Color color;
};

// What fills or strokes a path: one colour, or a linear or radial gradient (coordinates in the
// user space the path is drawn in).
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color;          // Solid
    Point from;           // Linear start; Radial centre
    Point to;             // Linear end
    double radius = 0.0;  // Radial outer radius
    std::vector<GradientStop> stops;

    Paint() = default;
    Paint(Color c) : color(c) {}  // NOLINT: a colour is a paint
    static Paint Solid(Color c) { return Paint(c); }
    static Paint Linear(Point from, Point to, std::vector<GradientStop> stops);
    static Paint Radial(Point centre, double radius, std::vector<GradientStop> stops);
};

inline Paint Paint::Linear(Point from, Point to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.from = from;
    p.to = to;
    p.stops = std::move(stops);
    return p;
}

inline Paint Paint::Radial(Point centre, double radius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.from = centre;
    p.radius = radius;
    p.stops = std::move(stops);
    return p;
}

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct StrokeStyle {
    double width = 1.0;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    std::vector<double> dashes;  // on/off lengths; empty for a solid line
};

enum class FillRule { NonZero, EvenOdd };

// How a bitmap is drawn: its alpha, and a colour its pixels are multiplied by.
struct ImageStyle {
    double alpha = 1.0;
    Color tint = Color::White();
    bool smooth = true;  // bilinear filtering when scaled; false for pixel-exact
};

}  // namespace Engine::Render
