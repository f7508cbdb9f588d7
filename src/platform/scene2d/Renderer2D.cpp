/*
 * Keeps the list of enabled renderers and works out where each one sits in the world and on
 * screen. Enabling appends and disabling removes, so a renderer that is switched off and on again
 * moves to the end of the list. ScreenBounds takes the subclass's LocalBounds through LocalToWorld
 * and the camera's matrix.
 */
#include "platform/scene2d/Renderer2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/scene2d/Camera.h"

namespace Engine {

namespace {
std::vector<Renderer2D*>& renderers() {
    static std::vector<Renderer2D*> list;
    return list;
}
}  // namespace

// This is the live list, not a copy: enabling or disabling a renderer while looping over it can
// invalidate the loop's iterators.
const std::vector<Renderer2D*>& Renderer2D::All() {
    return renderers();
}

void Renderer2D::OnEnable() {
    renderers().push_back(this);
}

void Renderer2D::OnDisable() {
    std::erase(renderers(), this);
}

Render::Affine Renderer2D::LocalToWorld() const {
    const Transform* t = transform();
    const Vector3 p = t->position();
    const Vector3 s = t->lossyScale();
    return Render::Affine::Trs({p.x, p.y}, t->eulerAngles().z * Mathf::Deg2Rad, s.x, s.y);
}

std::optional<Rect> Renderer2D::ScreenBounds(const Camera& camera) const {
    const std::optional<Rect> local = LocalBounds();
    if (!local) {
        return std::nullopt;
    }
    const Render::Affine m = camera.WorldToScreen() * LocalToWorld();
    // All four corners are mapped, because after a rotation any of them can be the outermost. A
    // unit square turned by 45 degrees needs a box about 1.41 world units wide, which two opposite
    // corners alone would not give.
    const Render::Point corners[4] = {
        m.Apply({local->xMin(), local->yMin()}), m.Apply({local->xMax(), local->yMin()}),
        m.Apply({local->xMin(), local->yMax()}), m.Apply({local->xMax(), local->yMax()})};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Render::Point& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                static_cast<float>(y1 - y0)};
}

bool Renderer2D::AnyAnimating() {
    const auto& all = All();
    return std::any_of(all.begin(), all.end(),
                       [](const Renderer2D* r) { return r->IsAnimating(); });
}

}  // namespace Engine
