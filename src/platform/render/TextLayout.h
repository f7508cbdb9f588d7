#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/TextStyle.h"

struct _PangoLayout;
struct _cairo;

namespace Engine::Render {

class Bitmap;

// A label laid out once and drawn as often as needed (FontLibrary::Layout makes them).
// Placement: with a wrap width the text box is that wide and the alignment applies inside it;
// without one, the x given to Canvas::DrawText is the left edge, the centre or the right edge
// of the text for left, centre and right alignment.
class TextLayout {
  public:
    TextLayout(TextLayout&& other) noexcept;
    TextLayout& operator=(TextLayout&& other) noexcept;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    // Width and height of the laid-out text in pixels (the box, not counting outline/shadow).
    Size Measure() const;
    // Distance from the top of the box to the first line's baseline.
    double Baseline() const;
    int LineCount() const;
    // Glyphs no installed font could show (drawn as boxes); 0 for a well-covered string.
    int UnknownGlyphs() const;
    // The text as laid out, with sprite tags replaced by placeholders.
    std::string PlainText() const;
    // How many inline sprites the layout holds.
    int InlineSpriteCount() const { return static_cast<int>(sprites_.size()); }
    const TextStyle& Style() const { return style_; }

    // The box (user space) drawing at (x, y) can paint: the glyphs' ink and box, widened by
    // the outline and moved out by the shadow.
    Rect PaintedBounds(double x, double y) const;

    // Draws shadow, outline, fill and inline sprites at (x, y) (the cairo back end calls this).
    void PaintTo(_cairo* cr, double x, double y) const;

  private:
    friend class FontLibrary;
    TextLayout(_PangoLayout* layout, TextStyle style,
               std::vector<std::shared_ptr<const Bitmap>> sprites);
    double AlignOffset() const;

    _PangoLayout* layout_ = nullptr;
    TextStyle style_;
    std::vector<std::shared_ptr<const Bitmap>> sprites_;
};

}  // namespace Engine::Render
