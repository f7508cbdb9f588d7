/*
 * Measures and paints one finished Pango layout. The object owns a reference to the layout, and
 * moving hands it over, leaving null behind, which the measuring and painting methods check for.
 * AlignOffset supplies the horizontal shift to both PaintedBounds and PaintTo, so the reported box
 * and the painted pixels stay in step. A change to what PaintTo draws needs a matching change in
 * PaintedBounds.
 */
#include "platform/render/TextLayout.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <utility>

namespace Engine::Render {

TextLayout::TextLayout(PangoLayout* layout, TextStyle style,
                       std::vector<std::shared_ptr<const Bitmap>> sprites)
    : layout_(layout), style_(std::move(style)), sprites_(std::move(sprites)) {}

TextLayout::TextLayout(TextLayout&& other) noexcept
    : layout_(std::exchange(other.layout_, nullptr)),
      style_(std::move(other.style_)),
      sprites_(std::move(other.sprites_)) {}

TextLayout& TextLayout::operator=(TextLayout&& other) noexcept {
    if (this != &other) {
        // The reference held so far is dropped before the pointer is overwritten, otherwise it
        // would leak.
        if (layout_ != nullptr) {
            g_object_unref(layout_);
        }
        layout_ = std::exchange(other.layout_, nullptr);
        style_ = std::move(other.style_);
        sprites_ = std::move(other.sprites_);
    }
    return *this;
}

TextLayout::~TextLayout() {
    if (layout_ != nullptr) {
        g_object_unref(layout_);
    }
}

Size TextLayout::Measure() const {
    if (layout_ == nullptr) {
        return {};
    }
    // Pango reports extents in units of 1/PANGO_SCALE pixel, so the division gives fractional
    // pixels.
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

double TextLayout::Baseline() const {
    return layout_ == nullptr
               ? 0.0
               : static_cast<double>(pango_layout_get_baseline(layout_)) / PANGO_SCALE;
}

int TextLayout::LineCount() const {
    return layout_ == nullptr ? 0 : pango_layout_get_line_count(layout_);
}

int TextLayout::UnknownGlyphs() const {
    return layout_ == nullptr ? 0 : pango_layout_get_unknown_glyphs_count(layout_);
}

std::string TextLayout::PlainText() const {
    return layout_ == nullptr ? std::string() : std::string(pango_layout_get_text(layout_));
}

// With a wrap width the alignment already happened inside the box, so no shift is added. Without
// one, text 80 wide moves by -40 when centred and -80 when right-aligned.
double TextLayout::AlignOffset() const {
    if (style_.wrapWidth > 0.0) {
        return 0.0;
    }
    switch (style_.align) {
        case TextAlign::Center:
            return -Measure().width / 2.0;
        case TextAlign::Right:
            return -Measure().width;
        case TextAlign::Left:
            break;
    }
    return 0.0;
}

Rect TextLayout::PaintedBounds(double x, double y) const {
    if (layout_ == nullptr) {
        return {};
    }
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout_, &ink, &logical);
    // Ink can reach outside the logical box, as with slanted glyphs, and the box can exceed the
    // ink, so the union of both is taken.
    const double left = x + AlignOffset() + std::min(ink.x, logical.x);
    const double top = y + std::min(ink.y, logical.y);
    const double right = x + AlignOffset() + std::max(ink.x + ink.width, logical.x + logical.width);
    const double bottom = y + std::max(ink.y + ink.height, logical.y + logical.height);
    const double grow = std::max(0.0, style_.outlineWidth) + 1.0;
    const bool shadow = style_.shadowColor.a > 0.0;
    const double sx = shadow ? style_.shadowDx : 0.0;
    const double sy = shadow ? style_.shadowDy : 0.0;
    // Covers the text both in place and shifted by the shadow, whichever way it falls. With left
    // 10, right 50, outline 2 and shadow 3, grow is 3 and the box runs from 7 to 56; with shadow
    // -3 it runs from 4 to 53.
    const double x0 = std::min(left, left + sx) - grow;
    const double y0 = std::min(top, top + sy) - grow;
    const double x1 = std::max(right, right + sx) + grow;
    const double y1 = std::max(bottom, bottom + sy) + grow;
    return {x0, y0, x1 - x0, y1 - y0};
}

void TextLayout::PaintTo(cairo_t* cr, double x, double y) const {
    if (layout_ == nullptr) {
        return;
    }
    const double left = x + AlignOffset();
    const bool outline = style_.outlineWidth > 0.0 && style_.outlineColor.a > 0.0;
    cairo_save(cr);
    // Round joins keep the stroke within outlineWidth of the glyph edge, the distance
    // PaintedBounds allows for. Mitred corners could reach further.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (style_.shadowColor.a > 0.0) {
        const Color& c = style_.shadowColor;
        // The current path is not part of what cairo_save keeps, so leftovers from earlier drawing
        // must be dropped here.
        cairo_new_path(cr);
        cairo_move_to(cr, left + style_.shadowDx, y + style_.shadowDy);
        pango_cairo_layout_path(cr, layout_);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        if (outline) {
            cairo_set_line_width(cr, 2.0 * style_.outlineWidth);
            // The stroke keeps the path for the fill below, so the shadow takes the shape of the
            // outlined text.
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    if (outline) {
        const Color& c = style_.outlineColor;
        cairo_new_path(cr);
        cairo_move_to(cr, left, y);
        pango_cairo_layout_path(cr, layout_);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        cairo_set_line_width(cr, 2.0 * style_.outlineWidth);
        cairo_stroke(cr);
    }
    const Color& c = style_.color;
    cairo_new_path(cr);
    cairo_move_to(cr, left, y);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    pango_cairo_show_layout(cr, layout_);
    cairo_restore(cr);
}

}  // namespace Engine::Render
