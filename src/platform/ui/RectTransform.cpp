/*
 * Turns anchors, pivot, position and size into rectangles and affine maps. Nothing is cached:
 * rectangles and maps are worked out through the parent chain on each call, so a change to an
 * ancestor shows in the next result. The pivot is the origin of each element's own space, and
 * LocalToCanvas multiplies the parents' maps up to the root. Screen queries add a y flip, and hit
 * tests run the resulting map backwards.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/scene2d/Viewport.h"

namespace Engine::UI {

bool Invert(const Render::Affine& m, Render::Affine& inverse) {
    const double det = m.xx * m.yy - m.xy * m.yx;
    // The determinant scales with area, so a uniform scale below about 1e-6 counts as not
    // invertible; `inverse` is then left untouched.
    if (std::fabs(det) < 1e-12) {
        return false;
    }
    const double id = 1.0 / det;
    inverse.xx = m.yy * id;
    inverse.xy = -m.xy * id;
    inverse.yx = -m.yx * id;
    inverse.yy = m.xx * id;
    // The offset must go through the inverted linear part: scale 2 with offset 10 inverts to scale
    // 0.5 with offset -5.
    inverse.x0 = -(inverse.xx * m.x0 + inverse.xy * m.y0);
    inverse.y0 = -(inverse.yx * m.x0 + inverse.yy * m.y0);
    return true;
}

namespace {
// The parent's rectangle (relative to its pivot) or, at the root, the whole canvas.
Rect ParentArea(const RectTransform& self) {
    if (const RectTransform* parent = self.parentRect()) {
        return parent->rect();
    }
    // At the root the origin is the canvas's bottom-left corner, not a pivot.
    return {0.0f, 0.0f, Viewport::kReferenceWidth, Viewport::kReferenceHeight};
}

// The size of the box between the anchors, zero on an axis where they coincide.
Vector2 AnchorSpan(const RectTransform& self, const Rect& area) {
    return {(self.anchorMax.x - self.anchorMin.x) * area.width,
            (self.anchorMax.y - self.anchorMin.y) * area.height};
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    return parent == nullptr ? nullptr : parent->gameObject()->GetComponent<RectTransform>();
}

Rect RectTransform::rect() const {
    const Vector2 span = AnchorSpan(*this, ParentArea(*this));
    // sizeDelta is added to the anchor span and may be negative: anchors 0 and 1 in a 1080-wide
    // parent with sizeDelta -40 give 1040.
    const float w = span.x + sizeDelta.x;
    const float h = span.y + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Render::Affine RectTransform::LocalToCanvas() const {
    const Rect area = ParentArea(*this);
    const Vector2 span = AnchorSpan(*this, area);
    // Measured from the parent's pivot, the origin its own map expects: in a 200-wide parent with
    // a centred pivot, area.x is -100, so anchor 1 lands at 100.
    const float ax = area.x + anchorMin.x * area.width;
    const float ay = area.y + anchorMin.y * area.height;
    const double px = ax + span.x * pivot.x + anchoredPosition.x;
    const double py = ay + span.y * pivot.y + anchoredPosition.y;
    const Vector3 s = transform()->localScale();
    const Render::Affine local =
        Render::Affine::Trs({px, py}, transform()->localEulerAngles().z * Mathf::Deg2Rad, s.x, s.y);
    if (const RectTransform* parent = parentRect()) {
        return parent->LocalToCanvas() * local;
    }
    return local;
}

Render::Affine RectTransform::LocalToScreen() const {
    // Canvas y 0 becomes the screen's bottom, 1920, and canvas y 1920 becomes 0.
    const Render::Affine flip{1, 0, 0, -1, 0, Viewport::kReferenceHeight};
    return flip * LocalToCanvas();
}

Rect RectTransform::ScreenRect() const {
    const Rect r = rect();
    const Render::Affine m = LocalToScreen();
    // Under rotation any corner can be the outermost, so all four are mapped before taking the
    // extremes.
    const Render::Point c[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMax(), r.yMin()}),
                                m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()})};
    double x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Render::Point& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
            static_cast<float>(y1 - y0)};
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    Render::Affine inverse;
    if (!Invert(LocalToScreen(), inverse)) {
        return false;
    }
    const Render::Point p = inverse.Apply({screenPoint.x, screenPoint.y});
    local = {static_cast<float>(p.x), static_cast<float>(p.y)};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    if (!ScreenPointToLocal(screenPoint, local)) {
        return false;
    }
    const Rect r = rect();
    // Edges are included, so two elements sharing an edge both contain a point on it.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

// The bottom-left corner measured from the anchorMin point; the anchor span cancels out, so the
// parent's size is not needed.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the bottom-left corner while offsetMax stays put. With pivot 0.5, position 0 and sizeDelta
// 100, changing offsetMin from -50 to -30 gives sizeDelta 80 and position 10, so offsetMax is
// still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta = sizeDelta - offset;
    anchoredPosition =
        anchoredPosition + Vector2{offset.x * (1 - pivot.x), offset.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta = sizeDelta + offset;
    anchoredPosition = anchoredPosition + Vector2{offset.x * pivot.x, offset.y * pivot.y};
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Each setter preserves the other's corner, so the result does not depend on the earlier size
    // or position. Left 10 and right 30 with a centred pivot give sizeDelta.x -40 and
    // anchoredPosition.x -10.
    SetOffsetMin({left, bottom});
    SetOffsetMax({-right, -top});
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    // Sharing one point lets `position` act as a margin: anchor (1, 1) with position (-20, -20)
    // sets the top-right corner 20 in from both sides.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 span = AnchorSpan(*this, ParentArea(*this));
    if (axis == 0) {
        // Removes what the anchors already contribute: size 500 with a 1080 span stores -580.
        sizeDelta.x = size - span.x;
    } else {
        sizeDelta.y = size - span.y;
    }
}

}  // namespace Engine::UI
