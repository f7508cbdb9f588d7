/*
 * Strokes one path through the positions with the canvas set to the object's local space.
 * World-space positions are first taken back into that space, because localToDevice would
 * otherwise apply the object's transform to points already placed in the world. Draw and
 * LocalBounds make the same conversion and have to stay in step.
 */
#include "platform/scene2d/LineRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    // An index outside the list is ignored; the list does not grow to fit it.
    if (index >= 0 && index < positionCount()) {
        positions[static_cast<size_t>(index)] = position;
    }
}

void LineRenderer::Draw(DrawContext& context, const Render::Affine& localToDevice) {
    if (positions.size() < 2 || width <= 0.0f) {
        return;
    }
    Render::Canvas& canvas = context.canvas;
    canvas.Save();
    canvas.SetTransform(localToDevice);
    Render::Path path;
    for (size_t i = 0; i < positions.size(); ++i) {
        Vector3 p = positions[i];
        if (useWorldSpace) {
            p = transform()->InverseTransformPoint(p);
        }
        if (i == 0) {
            path.MoveTo({p.x, p.y});
        } else {
            path.LineTo({p.x, p.y});
        }
    }
    // The gradient runs straight from the first point to the last, not along the bends. The size
    // check above guarantees that the path has commands to read here.
    const Render::Point a = path.Commands().front().p[0];
    const Render::Point b = path.CurrentPoint();
    const Render::Paint paint =
        startColor == endColor
            ? Render::Paint(ToRender(startColor))
            : Render::Paint::Linear(a, b, {{0.0, ToRender(startColor)}, {1.0, ToRender(endColor)}});
    canvas.Stroke(path, paint, {width, Render::LineCap::Round, Render::LineJoin::Round, {}});
    canvas.Restore();
}

std::optional<Rect> LineRenderer::LocalBounds() const {
    if (positions.empty()) {
        return std::nullopt;
    }
    // The limits start inside out, so the first point replaces all four. Each point is widened by
    // half the line width: a local line from (0, 0) to (1, 0) of width 0.1 spans x from -0.05 to
    // 1.05 and y from -0.05 to 0.05.
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (Vector3 p : positions) {
        if (useWorldSpace) {
            p = transform()->InverseTransformPoint(p);
        }
        x0 = std::min(x0, p.x - width / 2);
        x1 = std::max(x1, p.x + width / 2);
        y0 = std::min(y0, p.y - width / 2);
        y1 = std::max(y1, p.y + width / 2);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Engine
