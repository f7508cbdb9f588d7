/*
 * Builds outlines by appending drawing commands, while tracking the current point and the start of
 * the open subpath. The shape helpers are written in terms of the basic verbs, so they keep that
 * tracking correct, and each call returns the path for chaining. Nothing is flattened here: arcs
 * and curves are stored as given for whoever reads the commands.
 */
#include "platform/render/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Render {

namespace {
// Control-point distance for a quarter circle drawn with one cubic Bezier.
constexpr double kKappa = 0.5522847498307936;
}  // namespace

Path& Path::MoveTo(Point p) {
    commands_.push_back({Verb::Move, {p, {}, {}}});
    // Remembered so that Close can bring the current point back here.
    current_ = subpathStart_ = p;
    return *this;
}

Path& Path::LineTo(Point p) {
    commands_.push_back({Verb::Line, {p, {}, {}}});
    current_ = p;
    return *this;
}

Path& Path::CurveTo(Point c1, Point c2, Point end) {
    commands_.push_back({Verb::Curve, {c1, c2, end}});
    current_ = end;
    return *this;
}

// Raises the quadratic to an equal cubic by placing each control point two thirds of the way from
// an end to the control. From (0,0) with control (3,3) and end (6,0), they are (2,2) and (4,2). It
// starts at the current point, so that must be set first.
Path& Path::QuadTo(Point control, Point end) {
    const Point start = current_;
    const Point c1 = start + (control - start) * (2.0 / 3.0);
    const Point c2 = end + (control - end) * (2.0 / 3.0);
    return CurveTo(c1, c2, end);
}

Path& Path::Arc(Point centre, double radius, double a0, double a1) {
    commands_.push_back({Verb::Arc, {centre, {radius, 0.0}, {a0, a1}}});
    // The end is computed from a1 alone, so a following QuadTo starts from the right place.
    current_ = {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)};
    return *this;
}

Path& Path::ArcNegative(Point centre, double radius, double a0, double a1) {
    commands_.push_back({Verb::ArcNegative, {centre, {radius, 0.0}, {a0, a1}}});
    current_ = {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)};
    return *this;
}

Path& Path::Close() {
    commands_.push_back({Verb::Close, {}});
    current_ = subpathStart_;
    return *this;
}

Path& Path::AddRect(const Rect& r) {
    MoveTo({r.x, r.y});
    LineTo({r.Right(), r.y});
    LineTo({r.Right(), r.Bottom()});
    LineTo({r.x, r.Bottom()});
    return Close();
}

// Only the arcs are listed; the straight sides come from each arc joining the current point with a
// line, and the last one from Close. A 100 by 20 rect with radius 30 is clamped to 10, which makes
// its short ends half circles.
Path& Path::AddRoundedRect(const Rect& r, double radius) {
    const double rad = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2.0);
    if (rad <= 0.0) {
        return AddRect(r);
    }
    constexpr double kPi = std::numbers::pi;
    MoveTo({r.x + rad, r.y});
    Arc({r.Right() - rad, r.y + rad}, rad, -kPi / 2.0, 0.0);
    Arc({r.Right() - rad, r.Bottom() - rad}, rad, 0.0, kPi / 2.0);
    Arc({r.x + rad, r.Bottom() - rad}, rad, kPi / 2.0, kPi);
    Arc({r.x + rad, r.y + rad}, rad, kPi, 1.5 * kPi);
    return Close();
}

Path& Path::AddCircle(Point centre, double radius) {
    return AddEllipse({centre.x - radius, centre.y - radius, 2.0 * radius, 2.0 * radius});
}

// Four cubics, one per quadrant, starting at the rightmost point and passing through the bottom
// first. The handles are the half-axes times kKappa, so a half-axis of 10 gets handles of about
// 5.52.
Path& Path::AddEllipse(const Rect& b) {
    const double rx = b.width / 2.0;
    const double ry = b.height / 2.0;
    const Point c = b.Center();
    const double kx = rx * kKappa;
    const double ky = ry * kKappa;
    MoveTo({c.x + rx, c.y});
    CurveTo({c.x + rx, c.y + ky}, {c.x + kx, c.y + ry}, {c.x, c.y + ry});
    CurveTo({c.x - kx, c.y + ry}, {c.x - rx, c.y + ky}, {c.x - rx, c.y});
    CurveTo({c.x - rx, c.y - ky}, {c.x - kx, c.y - ry}, {c.x, c.y - ry});
    CurveTo({c.x + kx, c.y - ry}, {c.x + rx, c.y - ky}, {c.x + rx, c.y});
    return Close();
}

// No points leave the path untouched; a single point gives a move and a close with no line.
Path& Path::AddPolygon(const std::vector<Point>& points) {
    if (points.empty()) {
        return *this;
    }
    MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        LineTo(points[i]);
    }
    return Close();
}

}  // namespace Engine::Render
