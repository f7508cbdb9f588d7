#pragma once

#include <vector>

#include "platform/render/Geometry.h"

namespace Engine::Render {

// A recorded outline, built once and then filled, stroked or used as a clip by any canvas.
// Coordinates are in the canvas's current user space at the time of drawing.
class Path {
  public:
    enum class Verb { Move, Line, Curve, Arc, ArcNegative, Close };
    struct Command {
        Verb verb;
        // Move/Line: p[0]. Curve: p[0], p[1] control points, p[2] end.
        // Arc: p[0] centre, p[1].x radius, p[2] = {start angle, end angle} in radians.
        Point p[3];
    };

    Path& MoveTo(Point p);
    Path& LineTo(Point p);
    Path& CurveTo(Point c1, Point c2, Point end);
    Path& QuadTo(Point control, Point end);
    // Clockwise arc (y down) from angle a0 to a1; joins the current point with a line.
    Path& Arc(Point centre, double radius, double a0, double a1);
    Path& ArcNegative(Point centre, double radius, double a0, double a1);
    Path& Close();

    Path& AddRect(const Rect& r);
    // Corner radius is clamped to half the shorter side.
    Path& AddRoundedRect(const Rect& r, double radius);
    Path& AddCircle(Point centre, double radius);
    Path& AddEllipse(const Rect& bounds);
    // Closed polygon through the points.
    Path& AddPolygon(const std::vector<Point>& points);

    static Path Rectangle(const Rect& r) { return Path().AddRect(r); }
    static Path RoundedRect(const Rect& r, double radius) {
        return Path().AddRoundedRect(r, radius);
    }
    static Path Circle(Point centre, double radius) { return Path().AddCircle(centre, radius); }

    const std::vector<Command>& Commands() const { return commands_; }
    bool Empty() const { return commands_.empty(); }
    // The last point reached, or the origin on an empty path.
    Point CurrentPoint() const { return current_; }

  private:
    std::vector<Command> commands_;
    Point current_;
    Point subpathStart_;
};

}  // namespace Engine::Render
