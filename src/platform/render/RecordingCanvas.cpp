/*
 * Turns canvas calls into marks, each a device-pixel box and a hash of what was drawn, without
 * painting any pixels. A stack of states carries transform, alpha, clip and layer depth; each
 * drawing call hashes its own inputs, bounds them with DeviceBox and hands both to Note, which
 * mixes in alpha and clip. Layers collect marks as usual, and closing one folds them into a single
 * mark. Boxes may be larger than the painted area, but must not be smaller, or changed pixels
 * would be missed when two recordings are compared.
 */
#include "platform/render/RecordingCanvas.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/render/Bitmap.h"
#include "platform/render/TextLayout.h"

namespace Engine::Render {

namespace {

// FNV-1a over the bytes of what is fed in: fast, and a changed value changes the print.
struct Print {
    std::uint64_t value = 0xcbf29ce484222325ull;

    Print& Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value = (value ^ bytes[i]) * 0x100000001b3ull;
        }
        return *this;
    }
    // Hashing is order-dependent, so values must be fed in a fixed sequence for equal drawings to
    // get equal prints.
    Print& Add(std::uint64_t v) { return Bytes(&v, sizeof v); }
    Print& Add(double v) {
        if (v == 0.0) {
            v = 0.0;  // -0 and +0 paint the same
        }
        return Bytes(&v, sizeof v);
    }
    Print& Add(const Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    Print& Add(Point p) { return Add(p.x).Add(p.y); }
    Print& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
    Print& Add(const Affine& m) {
        return Add(m.xx).Add(m.yx).Add(m.xy).Add(m.yy).Add(m.x0).Add(m.y0);
    }
    // Gradient geometry and stops are skipped for a solid paint, where they have no effect on the
    // result.
    Print& Add(const Paint& p) {
        Add(static_cast<std::uint64_t>(p.kind)).Add(p.color);
        if (p.kind != Paint::Kind::Solid) {
            Add(p.from).Add(p.to).Add(p.radius);
            for (const GradientStop& stop : p.stops) {
                Add(stop.offset).Add(stop.color);
            }
        }
        return *this;
    }
    // Points a verb does not use are zero from their default initialisers, so hashing all three is
    // repeatable.
    Print& Add(const Path& path) {
        for (const Path::Command& c : path.Commands()) {
            Add(static_cast<std::uint64_t>(c.verb)).Add(c.p[0]).Add(c.p[1]).Add(c.p[2]);
        }
        return *this;
    }
    // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
    // differs from "a" then "bc".
    Print& Add(const std::string& s) {
        return Add(std::uint64_t{s.size()}).Bytes(s.data(), s.size());
    }
};

// Hashed first by each drawing call, so that filling and stroking the same path with the same
// paint give different prints.
enum class Call : std::uint64_t { Clear = 1, Fill, Stroke, Bitmap, Text, Layer, MaskedLayer };

// The user-space box a path's outline stays inside (curves inside their control points).
Rect PathBounds(const Path& path) {
    double x0 = std::numeric_limits<double>::infinity();
    double y0 = x0;
    double x1 = -x0;
    double y1 = -x0;
    auto take = [&](Point p, double r) {
        x0 = std::min(x0, p.x - r);
        y0 = std::min(y0, p.y - r);
        x1 = std::max(x1, p.x + r);
        y1 = std::max(y1, p.y + r);
    };
    for (const Path::Command& c : path.Commands()) {
        switch (c.verb) {
            case Path::Verb::Move:
            case Path::Verb::Line:
                take(c.p[0], 0.0);
                break;
            case Path::Verb::Curve:
                take(c.p[0], 0.0);
                take(c.p[1], 0.0);
                take(c.p[2], 0.0);
                break;
            case Path::Verb::Arc:
            case Path::Verb::ArcNegative:
                // Takes the full circle whatever the angles, which is larger than a short arc
                // needs but never too small.
                take(c.p[0], std::abs(c.p[1].x));
                break;
            case Path::Verb::Close:
                break;
        }
    }
    // The limits are still inverted when no command supplied a point, as with a lone Close.
    if (x0 > x1) {
        return {};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

RecordingCanvas::RecordingCanvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    State first;
    first.clip = {0, 0, width_, height_};
    // This bottom state is never popped, because Restore and CloseLayer both stop at one entry;
    // state_.back() relies on that.
    state_.push_back(first);
}

void RecordingCanvas::Save() {
    state_.push_back(state_.back());
}

void RecordingCanvas::Restore() {
    // A restore never leaves the layer it was saved in (as the cairo canvas behaves).
    if (state_.size() > 1 && state_[state_.size() - 2].layerDepth == state_.back().layerDepth) {
        state_.pop_back();
    }
}

void RecordingCanvas::Translate(double x, double y) {
    Transform(Affine::Translation(x, y));
}

void RecordingCanvas::Rotate(double radians) {
    Transform(Affine::Rotation(radians));
}

void RecordingCanvas::Scale(double sx, double sy) {
    Transform(Affine::Scaling(sx, sy));
}

void RecordingCanvas::Transform(const Affine& m) {
    // The new matrix goes on the right, so it applies to points before the transforms already set.
    state_.back().transform = state_.back().transform * m;
}

void RecordingCanvas::SetTransform(const Affine& m) {
    state_.back().transform = m;
}

void RecordingCanvas::SetGlobalAlpha(double alpha) {
    state_.back().alpha *= std::clamp(alpha, 0.0, 1.0);
}

// Maps all four corners, since rotation can make any of them the extreme one, then rounds outwards
// and cuts to the clip. With no transform, a span from 10.2 to 19.5 grown by 1 becomes pixels 9 to
// 21.
PixelBox RecordingCanvas::DeviceBox(const Rect& user, double grow) const {
    const Affine& m = state_.back().transform;
    const Point corners[] = {m.Apply({user.x, user.y}), m.Apply({user.Right(), user.y}),
                             m.Apply({user.x, user.Bottom()}),
                             m.Apply({user.Right(), user.Bottom()})};
    double x0 = corners[0].x;
    double y0 = corners[0].y;
    double x1 = x0;
    double y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Without finite limits the whole clip is reported, erring towards repainting too much.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        return state_.back().clip;
    }
    // Clamped before the conversion so that far-off shapes cannot overflow an int.
    auto pixel = [](double v) { return static_cast<int>(std::clamp(v, -1.0e6, 1.0e6)); };
    const PixelBox box{pixel(std::floor(x0 - grow)), pixel(std::floor(y0 - grow)),
                       pixel(std::ceil(x1 + grow)), pixel(std::ceil(y1 + grow))};
    return box.Intersect(state_.back().clip);
}

void RecordingCanvas::Note(const PixelBox& box, std::uint64_t print) {
    if (box.Empty()) {
        return;  // paints nothing in this frame
    }
    // Alpha and clip are mixed in here for every mark, so callers need not hash them; a changed
    // clip shape alters the print even where the box stays the same.
    const State& s = state_.back();
    Print p;
    p.Add(print).Add(s.alpha).Add(s.clipPrint);
    marks_.push_back({box, p.value});
}

void RecordingCanvas::Clear(Color c) {
    // Covers the whole clip rather than a shape, so no transform is hashed.
    Note(state_.back().clip, Print().Add(std::uint64_t(Call::Clear)).Add(c).value);
}

void RecordingCanvas::Fill(const Path& path, const Paint& paint, FillRule rule) {
    if (path.Empty() || state_.back().alpha <= 0.0) {
        return;
    }
    Print p;
    p.Add(std::uint64_t(Call::Fill)).Add(state_.back().transform).Add(paint).Add(path);
    p.Add(static_cast<std::uint64_t>(rule));
    // The one-pixel margin leaves room for antialiased edges.
    Note(DeviceBox(PathBounds(path), 1.0), p.value);
}

void RecordingCanvas::Stroke(const Path& path, const Paint& paint, const StrokeStyle& style) {
    if (path.Empty() || state_.back().alpha <= 0.0) {
        return;
    }
    Print p;
    p.Add(std::uint64_t(Call::Stroke)).Add(state_.back().transform).Add(paint).Add(path);
    p.Add(style.width).Add(std::uint64_t(style.cap)).Add(std::uint64_t(style.join));
    for (const double dash : style.dashes) {
        p.Add(dash);
    }
    // Half the pen on each side; sharp mitred corners reach further (cairo's limit is 10).
    const double reach = style.width / 2.0 * (style.join == LineJoin::Miter ? 10.0 : 1.5);
    Rect bounds = PathBounds(path);
    bounds = {bounds.x - reach, bounds.y - reach, bounds.width + 2 * reach,
              bounds.height + 2 * reach};
    Note(DeviceBox(bounds, 1.0), p.value);
}

void RecordingCanvas::ClipPath(const Path& path) {
    State& s = state_.back();
    // DeviceBox already intersects with the old clip, so the clip can only shrink until a Restore
    // or the end of a layer brings back an earlier state.
    const PixelBox box = DeviceBox(PathBounds(path), 1.0);
    Print p;
    // Chaining from the previous print makes the value stand for the whole sequence of nested
    // clips. The transform is included because the same path under another one cuts a different
    // area.
    p.Add(s.clipPrint).Add(s.transform).Add(path);
    s.clip = box;
    s.clipPrint = p.value;
}

void RecordingCanvas::DrawBitmap(const Bitmap& bitmap, const Rect& dest, const ImageStyle& style) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0 || style.alpha <= 0.0 ||
        state_.back().alpha <= 0.0) {
        return;
    }
    Print p;
    p.Add(std::uint64_t(Call::Bitmap)).Add(state_.back().transform).Add(dest);
    // The pixels themselves are not hashed; the version and the object's address stand in for
    // them, so the same picture held in another Bitmap object counts as a change.
    p.Add(bitmap.Version()).Add(reinterpret_cast<std::uintptr_t>(&bitmap));
    p.Add(style.alpha).Add(style.tint).Add(std::uint64_t{style.smooth});
    Note(DeviceBox(dest, 1.0), p.value);
}

void RecordingCanvas::DrawText(const TextLayout& text, double x, double y) {
    if (state_.back().alpha <= 0.0) {
        return;
    }
    const TextStyle& style = text.Style();
    Print p;
    p.Add(std::uint64_t(Call::Text)).Add(state_.back().transform).Add(Point{x, y});
    p.Add(text.PlainText()).Add(style.family).Add(std::uint64_t(style.font)).Add(style.sizePx);
    // Packs two flags into one value: bold is 1, italic 2, both 3.
    p.Add(std::uint64_t(style.bold) | std::uint64_t(style.italic) << 1).Add(style.color);
    p.Add(std::uint64_t(style.align)).Add(style.wrapWidth).Add(style.lineSpacing);
    p.Add(style.outlineWidth).Add(style.outlineColor).Add(style.shadowDx).Add(style.shadowDy);
    p.Add(style.shadowColor).Add(std::uint64_t(text.InlineSpriteCount()));
    // The laid-out size is hashed as well, so a layout that comes out at different dimensions
    // changes the print even with equal text and style.
    const Size size = text.Measure();
    p.Add(size.width).Add(size.height);
    Note(DeviceBox(text.PaintedBounds(x, y), 2.0), p.value);
}

void RecordingCanvas::BeginLayer() {
    // Remembers where the layer's marks begin. With 5 marks already noted it stores 5; three
    // drawings inside become marks 5 to 7, and closing leaves 6 in all.
    layers_.push_back(marks_.size());
    State inside = state_.back();
    inside.alpha = 1.0;  // the layer's own opacity applies when it is composited
    // Tags this state and those saved from it with the nesting level, which Restore checks and
    // CloseLayer uses to unwind.
    inside.layerDepth = layers_.size();
    state_.push_back(inside);
}

// Ends the innermost layer, replacing its marks with one whose print combines the given print with
// theirs. Any change inside therefore changes the whole layer's mark. Without an open layer it
// does nothing.
void RecordingCanvas::CloseLayer(std::uint64_t print, const PixelBox* limit) {
    if (layers_.empty()) {
        return;
    }
    const std::size_t first = layers_.back();
    const std::size_t depth = layers_.size();
    layers_.pop_back();
    // Also drops states saved inside the layer and never restored, returning to the one in force
    // before BeginLayer.
    while (state_.size() > 1 && state_.back().layerDepth >= depth) {
        state_.pop_back();
    }
    PixelBox box;
    Print p;
    p.Add(print);
    for (std::size_t i = first; i < marks_.size(); ++i) {
        box = box.Union(marks_[i].box);
        // Positions are hashed along with the prints, since the outer mark keeps only the union of
        // the boxes.
        p.Add(marks_[i].print)
            .Add(std::uint64_t(marks_[i].box.x0))
            .Add(std::uint64_t(marks_[i].box.y0));
    }
    marks_.resize(first);
    if (limit != nullptr) {
        box = box.Intersect(*limit);
    }
    // Composited through the clip that held when the layer began.
    Note(box.Intersect(state_.back().clip), p.value);
}

void RecordingCanvas::EndLayer(double alpha) {
    CloseLayer(Print().Add(std::uint64_t(Call::Layer)).Add(alpha).value, nullptr);
}

void RecordingCanvas::EndLayerMasked(const Bitmap& mask, const Rect& maskDest) {
    // Must be computed before CloseLayer, which pops the inner state whose transform and clip
    // place the mask.
    const PixelBox limit = DeviceBox(maskDest, 1.0);
    Print p;
    p.Add(std::uint64_t(Call::MaskedLayer)).Add(state_.back().transform).Add(maskDest);
    p.Add(mask.Version()).Add(reinterpret_cast<std::uintptr_t>(&mask));
    CloseLayer(p.value, &limit);
}

}  // namespace Engine::Render
