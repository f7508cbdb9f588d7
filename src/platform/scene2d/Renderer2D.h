#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Affine.h"
#include "platform/scene2d/DrawContext.h"

namespace Engine {

class Camera;

// Base of the components that draw in the world through the main camera. Lower sorting
// orders draw first; equal orders draw in the order the renderers were enabled.
class Renderer2D : public Component {
  public:
    int sortingOrder = 0;

    // Draws with the canvas transform mapping the object's local space (y up, world units) to
    // device pixels.
    virtual void Draw(DrawContext& context, const Render::Affine& localToDevice) = 0;
    // Local bounds (y up) of what it draws, for scene dumps; empty when it draws nothing.
    virtual std::optional<Rect> LocalBounds() const = 0;
    // Whether it still animates on its own (particles alive) and wants frames.
    virtual bool IsAnimating() const { return false; }

    // The object's local space to world space: position, z rotation, lossy scale.
    Render::Affine LocalToWorld() const;
    // Bounds on screen (reference units, top left origin) through `camera`.
    std::optional<Rect> ScreenBounds(const Camera& camera) const;

    // Every enabled renderer on an active object, in enabling order.
    static const std::vector<Renderer2D*>& All();
    // Whether some renderer still animates on its own (particles alive).
    static bool AnyAnimating();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
