#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace Engine::UI {

// A text label (the game's `_TMP` fields): UTF-8 text laid out with Pango at the device's
// scale, so it stays crisp in any window. "<sprite=N>" shows sprite N of `spriteNames`
// inline, sized to the text.
class Text : public Graphic {
  public:
    Text() { SetColor(Color::black()); }
    explicit Text(std::string text) : Text() { text_ = std::move(text); }

    float fontSize = 36.0f;  // canvas units
    Render::FontRole font = Render::FontRole::Body;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool enableWordWrapping = true;
    float lineSpacing = 1.0f;
    float outlineWidth = 0.0f;  // canvas units
    Color outlineColor = Color::black();
    Vector2 shadowOffset;  // canvas units, y down; zero for none
    Color shadowColor{0, 0, 0, 0.35f};
    std::vector<std::string> spriteNames;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value) { text_ = value; }
    // Size the text wants at its font size (unwrapped width; height at the current width when
    // wrapping).
    float preferredWidth() const;
    float preferredHeight() const;

    void DrawGraphic(DrawContext& context, const Rect& area, double deviceScale) override;
    std::string TypeName() const override { return "Text"; }

  private:
    Render::TextStyle StyleAt(double scale, double wrapWidth) const;
    const Render::TextLayout& LayoutAt(double scale, double wrapWidth) const;

    std::string text_;
    mutable std::string cacheKey_;
    mutable std::unique_ptr<Render::TextLayout> cache_;
};

}  // namespace Engine::UI
