#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/TextStyle.h"

struct _PangoFontMap;
struct _PangoContext;

namespace Engine::Render {

class Bitmap;
class TextLayout;

// Supplies the bitmap drawn for "<sprite=N>" in a label, at a given height in pixels; null when
// the list has no such sprite.
using InlineSpriteSource = std::function<std::shared_ptr<const Bitmap>(int index, double height)>;

// The fonts, found through fontconfig, and the one Pango context every label is laid out in.
// Glyphs the chosen family lacks come from any installed font that has them (symbols, emoji).
// Not thread-safe: lay text out on the thread that draws.
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Comma-separated family list for a role, most preferred first.
    static std::string_view FamiliesFor(FontRole role);
    // The family fontconfig actually picks for a role (for diagnostics and tests).
    std::string ResolvedFamily(FontRole role, bool bold = false) const;

    // Lays text out. "<sprite=N>" tags become inline images from `sprites` sized to the text;
    // without a source (or for an unknown index) the tag is kept as plain text.
    TextLayout Layout(std::string_view text, const TextStyle& style,
                      const InlineSpriteSource& sprites = {}) const;

    _PangoContext* Context() const { return context_; }

  private:
    _PangoFontMap* fontMap_ = nullptr;
    _PangoContext* context_ = nullptr;
};

}  // namespace Engine::Render
