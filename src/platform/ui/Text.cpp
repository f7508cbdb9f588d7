/*
 * Lays text out at device resolution and draws it back at canvas size. StyleAt scales the style,
 * LayoutAt builds the layout or reuses the cached one, and DrawGraphic places the result in its
 * area. The preferred sizes use the same path at scale 1, so they come out in canvas units.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/render/FontLibrary.h"
#include "platform/scene2d/RenderAssets.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

// Sizes and offsets held in canvas units are multiplied by scale here, but wrapWidth must arrive
// already scaled. Line spacing is passed through unscaled.
Render::TextStyle Text::StyleAt(double scale, double wrapWidth) const {
    Render::TextStyle style;
    style.font = font;
    style.sizePx = fontSize * scale;
    style.bold = bold;
    style.color = Engine::ToRender(drawColor());
    const float fx = AnchorFractionX(alignment);
    style.align = fx < 0.25f ? Render::TextAlign::Left
                             : (fx > 0.75f ? Render::TextAlign::Right : Render::TextAlign::Center);
    style.wrapWidth = wrapWidth;
    style.lineSpacing = lineSpacing;
    style.outlineWidth = outlineWidth * scale;
    style.outlineColor = Engine::ToRender(outlineColor);
    if (shadowOffset.x != 0.0f || shadowOffset.y != 0.0f) {
        style.shadowDx = shadowOffset.x * scale;
        style.shadowDy = shadowOffset.y * scale;
        style.shadowColor = Engine::ToRender(shadowColor);
    }
    return style;
}

// There is a single cache slot: a call that yields another key, for instance at a different scale,
// replaces the layout. A returned reference must therefore not be kept across calls.
const Render::TextLayout& Text::LayoutAt(double scale, double wrapWidth) const {
    const Render::TextStyle style = StyleAt(scale, wrapWidth);
    // Laid out again only when something that changes the picture changes.
    std::string key = text_;
    char numbers[256];
    std::snprintf(numbers, sizeof numbers, "|%d%d%.3f%d%.2f%.3f%.3f%.3f%.3f%.3f%.3f%.3f%.3f%.3f",
                  static_cast<int>(style.font), style.bold, style.sizePx,
                  static_cast<int>(style.align), style.wrapWidth, style.lineSpacing,
                  style.outlineWidth, style.color.r, style.color.g, style.color.b, style.color.a,
                  style.outlineColor.r, style.shadowDx, style.shadowDy);
    key += numbers;
    for (const std::string& name : spriteNames) {
        key += "|" + name;
    }
    if (!cache_ || key != cacheKey_) {
        Render::InlineSpriteSource source;
        if (!spriteNames.empty()) {
            source = RenderAssets::Sprites().InlineSprites(spriteNames);
        }
        cache_ = std::make_unique<Render::TextLayout>(
            RenderAssets::Fonts().Layout(text_, style, source));
        cacheKey_ = std::move(key);
    }
    return *cache_;
}

float Text::preferredWidth() const {
    // A wrap width of 0 means no wrapping.
    return static_cast<float>(LayoutAt(1.0, 0.0).Measure().width);
}

float Text::preferredHeight() const {
    double wrap = 0.0;
    if (enableWordWrapping) {
        if (const RectTransform* rt = rectTransform()) {
            wrap = rt->rect().width;
        }
    }
    return static_cast<float>(LayoutAt(1.0, wrap).Measure().height);
}

void Text::DrawGraphic(DrawContext& context, const Rect& area, double deviceScale) {
    if (text_.empty() || drawColor().a <= 0.0f) {
        return;
    }
    const double s = deviceScale > 0.0 ? deviceScale : 1.0;
    const double wrap = enableWordWrapping ? area.width * s : 0.0;
    const Render::TextLayout& layout = LayoutAt(s, wrap);
    const Render::Size measured = layout.Measure();
    double x = area.x * s;
    // Unwrapped text has no width to align within, so the drawing point itself moves to the
    // anchor. Centred in an area 300 wide at scale 2, x moves by 300.
    if (!enableWordWrapping) {
        x += area.width * s * AnchorFractionX(alignment);
    }
    // Text taller than its area makes the difference negative, so centred text spills equally
    // above and below.
    const double y = area.y * s + (area.height * s - measured.height) * AnchorFractionY(alignment);
    Render::Canvas& canvas = context.canvas;
    canvas.Save();
    // The layout is already s times larger, so the canvas shrinks by the same factor.
    canvas.Scale(1.0 / s, 1.0 / s);
    // Whole device pixels keep the glyphs' hinting sharp.
    const Render::Affine m = canvas.CurrentTransform();
    const Render::Point at = m.Apply({x, y});
    const double dx = std::round(at.x) - at.x;
    const double dy = std::round(at.y) - at.y;
    // The rounding shift is in device pixels and is divided by the axis scale to suit the canvas.
    // A point landing at 10.3 needs -0.3, which is -0.6 units at a scale of 0.5. A zero scale gets
    // no shift.
    canvas.DrawText(layout, x + dx * (m.xx != 0 ? 1.0 / m.xx : 0.0),
                    y + dy * (m.yy != 0 ? 1.0 / m.yy : 0.0));
    canvas.Restore();
}

}  // namespace Engine::UI
