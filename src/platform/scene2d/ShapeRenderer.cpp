/*
 * Builds a path for the chosen kind of shape, then fills and strokes it in the object's local
 * space. Outline takes the geometry from `size` or from `points` and returns an empty path when
 * there are too few points, in which case Draw paints nothing. LocalBounds reads the same fields
 * without building the path, so it covers the size or the points alone and not the outline's
 * width.
 */
#include "platform/scene2d/ShapeRenderer.h"

#include <algorithm>

#include "platform/render/Shapes.h"

namespace Engine {

namespace {
Render::Path Outline(const ShapeRenderer& s) {
    using Kind = ShapeRenderer::Kind;
    switch (s.kind) {
        case Kind::Rectangle:
            return Render::Path::RoundedRect({-s.size.x / 2.0, -s.size.y / 2.0, s.size.x, s.size.y},
                                             s.cornerRadius);
        case Kind::Circle:
            return Render::Path::Circle({0, 0}, s.size.x / 2.0);
        case Kind::Star:
            // The point count is raised to 3 if lower. A size.x of 2 with a ratio of 0.5 gives an
            // outer radius of 1 and an inner radius of 0.5.
            return Render::Shapes::Star({0, 0}, std::max(3, s.starPoints), s.size.x / 2.0,
                                        s.size.x / 2.0 * s.starInnerRatio);
        case Kind::Polygon:
        case Kind::Spline: {
            std::vector<Render::Point> pts;
            pts.reserve(s.points.size());
            for (const Vector2& p : s.points) {
                pts.push_back({p.x, p.y});
            }
            // One point gives no segment to draw, so the result is the empty path that Draw skips.
            if (pts.size() < 2) {
                return {};
            }
            if (s.kind == Kind::Polygon) {
                return Render::Path().AddPolygon(pts);
            }
            return Render::Shapes::CatmullRom(pts, s.closed);
        }
    }
    return {};
}
}  // namespace

void ShapeRenderer::Draw(DrawContext& context, const Render::Affine& localToDevice) {
    const Render::Path path = Outline(*this);
    if (path.Empty()) {
        return;
    }
    Render::Canvas& canvas = context.canvas;
    canvas.Save();
    canvas.SetTransform(localToDevice);
    // An open spline encloses no area, so it is not filled; its fill colour may serve for the
    // stroke below instead.
    if (fillColor.a > 0.0f && !(kind == Kind::Spline && !closed)) {
        canvas.Fill(path, ToRender(fillColor));
    }
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        canvas.Stroke(path, ToRender(outlineColor),
                      {outlineWidth, Render::LineCap::Round, Render::LineJoin::Round, {}});
    } else if (kind == Kind::Spline && !closed && fillColor.a > 0.0f) {
        // An open spline without a visible outline is drawn as a line in the fill colour. Its
        // width is at least 0.05 world units: an outlineWidth of 0 gives 0.05, while 0.2 with a
        // transparent outline colour stays 0.2.
        canvas.Stroke(
            path, ToRender(fillColor),
            {std::max(outlineWidth, 0.05f), Render::LineCap::Round, Render::LineJoin::Round, {}});
    }
    canvas.Restore();
}

std::optional<Rect> ShapeRenderer::LocalBounds() const {
    if (kind == Kind::Polygon || kind == Kind::Spline) {
        if (points.empty()) {
            return std::nullopt;
        }
        float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
        for (const Vector2& p : points) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    }
    // Circles and stars take size.x as their height too, so size.y counts only for the rectangle.
    const float h = kind == Kind::Rectangle ? size.y : size.x;
    return Rect{-size.x / 2, -h / 2, size.x, h};
}

}  // namespace Engine
