#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Affine.h"
#include "platform/scene2d/DrawContext.h"

namespace Engine::UI {

class RectTransform;

// Base of the interface elements that draw (images, labels). Needs a RectTransform on its
// object (added when missing). Pointer ray casts hit graphics whose raycastTarget is on.
class Graphic : public Component {
  public:
    bool raycastTarget = true;

    // The colour it is drawn in (alpha included); tweens fade it through these.
    Color color() const { return color_; }
    void SetColor(Color value);
    float alpha() const { return color_.a; }
    void SetAlpha(float value);

    RectTransform* rectTransform() const;
    // A colour multiplied in at drawing, set by buttons for their pressed and disabled looks.
    void CrossFadeColor(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }
    // colour x tint.
    Color drawColor() const;

    // Draws with the canvas transform mapping its own space, y down with the origin at the
    // pivot, to device pixels; `area` is its rectangle in that space. `deviceScale` is device
    // pixels per unit of that space.
    virtual void DrawGraphic(DrawContext& context, const Rect& area, double deviceScale) = 0;

  protected:
    void Awake() override;

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
};

}  // namespace Engine::UI
