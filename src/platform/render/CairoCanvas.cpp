/*
 * Draws paths, bitmaps and text into a Bitmap through one cairo context. Transform, clip and line
 * settings live in cairo, while the global alpha lives in alpha_, whose top entry is multiplied in
 * when anything but Clear draws. Save and BeginLayer push onto alpha_ and cairo's own stack
 * together, and layerDepths_ records how deep alpha_ was when each layer began. Restore and the
 * two layer-ending calls use that record to keep both stacks in step.
 */
#include "platform/render/CairoCanvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/Bitmap.h"
#include "platform/render/TextLayout.h"

namespace Engine::Render {

namespace {

// Filled by position: both structs list xx, yx, xy, yy, x0, y0 in that order, so reordering the
// fields of Affine would mix up the terms.
cairo_matrix_t ToCairo(const Affine& m) {
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

cairo_line_cap_t ToCairo(LineCap cap) {
    switch (cap) {
        case LineCap::Round:
            return CAIRO_LINE_CAP_ROUND;
        case LineCap::Square:
            return CAIRO_LINE_CAP_SQUARE;
        case LineCap::Butt:
            break;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t ToCairo(LineJoin join) {
    switch (join) {
        case LineJoin::Round:
            return CAIRO_LINE_JOIN_ROUND;
        case LineJoin::Bevel:
            return CAIRO_LINE_JOIN_BEVEL;
        case LineJoin::Miter:
            break;
    }
    return CAIRO_LINE_JOIN_MITER;
}

}  // namespace

CairoCanvas::CairoCanvas(Bitmap& target)
    : cr_(cairo_create(target.Surface())), width_(target.Width()), height_(target.Height()) {
    target.MarkDirty();  // its content is about to change: a new version for redraw tracking
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

CairoCanvas::~CairoCanvas() {
    // Close layers left open so their contents are not lost with the context.
    while (!layerDepths_.empty()) {
        // Each call takes one entry off layerDepths_, so the loop ends.
        EndLayer(1.0);
    }
    cairo_surface_flush(cairo_get_target(cr_));
    cairo_destroy(cr_);
}

void CairoCanvas::Save() {
    cairo_save(cr_);
    // The new state starts with a copy of the current alpha, so changing it leaves the outer value
    // ready for Restore.
    alpha_.push_back(alpha_.back());
}

void CairoCanvas::Restore() {
    // An unbalanced Restore (past the start of the canvas or of an open layer) is ignored:
    // cairo would otherwise put the whole context into an error state.
    const std::size_t floor = layerDepths_.empty() ? 1 : layerDepths_.back();
    // On a fresh canvas alpha_ has 1 entry and floor is 1. After BeginLayer and Save it has 3 and
    // floor is 2, so one Restore takes effect and the next does nothing.
    if (alpha_.size() <= floor) {
        return;
    }
    cairo_restore(cr_);
    alpha_.pop_back();
}

void CairoCanvas::Translate(double x, double y) {
    cairo_translate(cr_, x, y);
}
void CairoCanvas::Rotate(double radians) {
    cairo_rotate(cr_, radians);
}
// Neither factor may be 0: cairo puts the context into an error state for a matrix it cannot
// invert, and later drawing is lost.
void CairoCanvas::Scale(double sx, double sy) {
    cairo_scale(cr_, sx, sy);
}

void CairoCanvas::Transform(const Affine& m) {
    const cairo_matrix_t cm = ToCairo(m);
    cairo_transform(cr_, &cm);
}

void CairoCanvas::SetTransform(const Affine& m) {
    const cairo_matrix_t cm = ToCairo(m);
    cairo_set_matrix(cr_, &cm);
}

Affine CairoCanvas::CurrentTransform() const {
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void CairoCanvas::SetGlobalAlpha(double alpha) {
    // Replaces the current value instead of multiplying it: setting 0.5 inside a Save that already
    // had 0.5 gives 0.5, not 0.25.
    alpha_.back() = std::clamp(alpha, 0.0, 1.0);
}

void CairoCanvas::Clear(Color c) {
    cairo_save(cr_);
    // SOURCE overwrites alpha too; the surrounding save and restore bring back the operator and
    // source for later drawing.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::SetPath(const Path& path) {
    // Drops any path left from before. Cairo transforms points as they are added, so the transform
    // must be set before this runs.
    cairo_new_path(cr_);
    for (const Path::Command& c : path.Commands()) {
        switch (c.verb) {
            case Path::Verb::Move:
                cairo_move_to(cr_, c.p[0].x, c.p[0].y);
                break;
            case Path::Verb::Line:
                cairo_line_to(cr_, c.p[0].x, c.p[0].y);
                break;
            case Path::Verb::Curve:
                cairo_curve_to(cr_, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
                break;
            case Path::Verb::Arc:
                // p[0] is the centre, p[1].x the radius and p[2] the start and end angles. Cairo
                // adds a line from the current point to the start of the arc if there is one.
                cairo_arc(cr_, c.p[0].x, c.p[0].y, c.p[1].x, c.p[2].x, c.p[2].y);
                break;
            case Path::Verb::ArcNegative:
                cairo_arc_negative(cr_, c.p[0].x, c.p[0].y, c.p[1].x, c.p[2].x, c.p[2].y);
                break;
            case Path::Verb::Close:
                cairo_close_path(cr_);
                break;
        }
    }
}

void CairoCanvas::SetSource(const Paint& paint, double alpha) {
    if (paint.kind == Paint::Kind::Solid) {
        const Color& c = paint.color;
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a * alpha);
        return;
    }
    cairo_pattern_t* pattern =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
            : cairo_pattern_create_radial(paint.from.x, paint.from.y, 0.0, paint.from.x,
                                          paint.from.y, paint.radius);
    // The opacity goes into every stop, so the whole gradient fades evenly.
    for (const GradientStop& s : paint.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.color.r, s.color.g, s.color.b,
                                          s.color.a * alpha);
    }
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr_, pattern);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(pattern);
}

void CairoCanvas::Fill(const Path& path, const Paint& paint, FillRule rule) {
    SetPath(path);
    SetSource(paint, alpha_.back());
    cairo_set_fill_rule(
        cr_, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
}

void CairoCanvas::Stroke(const Path& path, const Paint& paint, const StrokeStyle& style) {
    SetPath(path);
    SetSource(paint, alpha_.back());
    cairo_set_line_width(cr_, style.width);
    cairo_set_line_cap(cr_, ToCairo(style.cap));
    cairo_set_line_join(cr_, ToCairo(style.join));
    // An empty dash list turns dashing off, so dashes from an earlier stroke do not carry over.
    cairo_set_dash(cr_, style.dashes.data(), static_cast<int>(style.dashes.size()), 0.0);
    cairo_stroke(cr_);
}

void CairoCanvas::ClipPath(const Path& path) {
    SetPath(path);
    // The fill rule stays set in the context, so an earlier even-odd Fill would otherwise change
    // the shape of this clip.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr_);
}

void CairoCanvas::DrawBitmap(const Bitmap& bitmap, const Rect& dest, const ImageStyle& style) {
    const double alpha = style.alpha * style.tint.a * alpha_.back();
    // A zero size must leave here: it would mean dividing by 0 or scaling by 0 below.
    if (bitmap.Width() == 0 || bitmap.Height() == 0 || dest.width == 0 || dest.height == 0 ||
        alpha <= 0.0) {
        return;
    }
    cairo_save(cr_);
    cairo_translate(cr_, dest.x, dest.y);
    // From here one unit is one bitmap pixel: a bitmap 64 wide drawn into a dest 128 wide gets a
    // scale of 2. A negative size mirrors the image.
    cairo_scale(cr_, dest.width / bitmap.Width(), dest.height / bitmap.Height());
    cairo_rectangle(cr_, 0, 0, bitmap.Width(), bitmap.Height());
    cairo_clip(cr_);
    const cairo_filter_t filter = style.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST;
    const Color& t = style.tint;
    if (t.r >= 1.0 && t.g >= 1.0 && t.b >= 1.0) {
        cairo_set_source_surface(cr_, bitmap.Surface(), 0, 0);
        // The filter belongs to the pattern that the line above creates, so it has to be set after
        // it.
        cairo_pattern_set_filter(cairo_get_source(cr_), filter);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
        return;
    }
    // A tint multiplies every channel. Premultiplied pixels can be multiplied channel by channel
    // directly, which no cairo operator does, so the tinted copy is made in a reused scratch
    // bitmap.
    const Bitmap& tinted = TintedCopy(bitmap, t);
    cairo_set_source_surface(cr_, tinted.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), filter);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

// Multiplies only red, green and blue; the caller has already put the tint's alpha into its paint
// alpha. The result is the shared scratch bitmap, valid until the next tinted copy overwrites or
// replaces it.
const Bitmap& CairoCanvas::TintedCopy(const Bitmap& bitmap, const Color& tint) {
    if (scratch_ == nullptr || scratch_->Width() != bitmap.Width() ||
        scratch_->Height() != bitmap.Height()) {
        scratch_ = std::make_unique<Bitmap>(bitmap.Width(), bitmap.Height());
    }
    auto factor = [](double v) {
        // The scale is 256, not 255, so that the shift by 8 below is exact for 1.0: 255 * 256 >> 8
        // is 255. A tint of 0.5 gives 128 and turns 200 into 100.
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 256.0));
    };
    const std::uint32_t fr = factor(tint.r);
    const std::uint32_t fg = factor(tint.g);
    const std::uint32_t fb = factor(tint.b);
    const std::uint8_t* in = bitmap.Pixels();
    std::uint8_t* out = scratch_->Pixels();
    for (int y = 0; y < bitmap.Height(); ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(in + y * bitmap.Stride());
        auto* dst = reinterpret_cast<std::uint32_t*>(out + y * scratch_->Stride());
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::uint32_t p = src[x];
            const std::uint32_t r = (((p >> 16) & 0xFF) * fr) >> 8;
            const std::uint32_t g = (((p >> 8) & 0xFF) * fg) >> 8;
            const std::uint32_t b = ((p & 0xFF) * fb) >> 8;
            // Factors never exceed 256, so no channel grows and colours stay within the untouched
            // alpha, as premultiplied pixels require.
            dst[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    scratch_->MarkDirty();
    return *scratch_;
}

void CairoCanvas::DrawText(const TextLayout& text, double x, double y) {
    const double alpha = alpha_.back();
    if (alpha <= 0.0) {
        return;
    }
    if (alpha >= 1.0) {
        text.PaintTo(cr_, x, y);
        return;
    }
    // Colour glyphs ignore the source alpha, so a faded label goes through a layer.
    cairo_push_group(cr_);
    text.PaintTo(cr_, x, y);
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha);
}

void CairoCanvas::BeginLayer() {
    cairo_push_group(cr_);
    // Drawing inside the layer starts at full opacity; the outer alpha is applied once, when the
    // layer is composited.
    alpha_.push_back(1.0);
    layerDepths_.push_back(alpha_.size());
}

bool CairoCanvas::UnwindToLayer() {
    if (layerDepths_.empty()) {
        return false;
    }
    // Undoes Saves made inside the layer, which cairo needs before the group can be popped. With
    // depth 2 recorded and 3 entries in alpha_, one restore runs; the layer's own entry is then
    // removed below.
    while (alpha_.size() > layerDepths_.back()) {
        cairo_restore(cr_);
        alpha_.pop_back();
    }
    layerDepths_.pop_back();
    alpha_.pop_back();
    return true;
}

void CairoCanvas::EndLayer(double alpha) {
    if (!UnwindToLayer()) {
        return;
    }
    cairo_pop_group_to_source(cr_);
    // alpha_.back() is the outer value again after the unwinding: ending with 0.5 under a global
    // alpha of 0.5 paints the layer at 0.25.
    cairo_paint_with_alpha(cr_, std::clamp(alpha, 0.0, 1.0) * alpha_.back());
}

void CairoCanvas::EndLayerMasked(const Bitmap& mask, const Rect& maskDest) {
    if (!UnwindToLayer()) {
        return;
    }
    const double alpha = alpha_.back();
    const bool visible = alpha > 0.0 && mask.Width() > 0 && mask.Height() > 0 &&
                         maskDest.width != 0 && maskDest.height != 0;
    if (visible && alpha < 1.0) {
        // Fade the layer's own pixels, since a mask carries no extra alpha.
        cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
        // DEST_IN multiplies what the layer already holds by the source's opacity, here 1 times
        // alpha. Popping the group brings back the previous operator.
        cairo_set_source_rgba(cr_, 0, 0, 0, 1);
        cairo_paint_with_alpha(cr_, alpha);
    }
    // The layer becomes the source locked to device space; only the mask follows the placement.
    cairo_pop_group_to_source(cr_);
    // Tested only after the pop, so that an invisible layer is still closed and cairo's stack
    // stays matched.
    if (!visible) {
        return;
    }
    cairo_save(cr_);
    cairo_translate(cr_, maskDest.x, maskDest.y);
    cairo_scale(cr_, maskDest.width / mask.Width(), maskDest.height / mask.Height());
    cairo_mask_surface(cr_, mask.Surface(), 0, 0);
    cairo_restore(cr_);
}

void CairoCanvas::Flush() {
    cairo_surface_flush(cairo_get_target(cr_));
}

}  // namespace Engine::Render
