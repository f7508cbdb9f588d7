#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace Engine::UI {

// A sprite (by name, from assets/sprites) or a plain colour panel with rounded corners,
// optionally filled only in part: a bar growing from one side, or a pie sweeping round.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // empty draws a colour rectangle
    // Shown instead of `sprite` while set (a button's pressed or disabled look).
    std::string overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float cornerRadius = 0.0f;  // canvas units, for colour panels and clipped sprites
    Color outlineColor = Color::clear();
    float outlineWidth = 0.0f;

    const std::string& activeSprite() const {
        return overrideSprite.empty() ? sprite : overrideSprite;
    }
    void SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }

    void DrawGraphic(DrawContext& context, const Rect& area, double deviceScale) override;
    std::string TypeName() const override { return "Image"; }
};

}  // namespace Engine::UI
