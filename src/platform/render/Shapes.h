#pragma once

#include <array>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/Path.h"

namespace Engine::Render {

// Outlines for the engine's shape renderers.
namespace Shapes {

// A filled four-corner shape (corners in drawing order).
Path FourPoint(const std::array<Point, 4>& corners);

// A smooth curve through every point (uniform Catmull-Rom, drawn as cubic Beziers). A closed
// spline also joins the last point back to the first smoothly. `tension` 0.5 is the classic
// curve; 0 gives straight segments.
Path CatmullRom(const std::vector<Point>& points, bool closed, double tension = 0.5);

// A star with `points` tips, alternating between the outer and inner radius; the first tip
// points straight up.
Path Star(Point centre, int points, double outerRadius, double innerRadius);

}  // namespace Shapes

}  // namespace Engine::Render
