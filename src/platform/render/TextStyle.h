#pragma once

#include <string>

#include "platform/render/Color.h"

namespace Engine::Render {

// Which of the game's two typefaces a label uses.
enum class FontRole {
    Title,  // friendly and rounded (Comfortaa)
    Body,   // clear for reading (Noto Sans, then DejaVu Sans)
};

enum class TextAlign { Left, Center, Right };

// How a label looks. Sizes are in pixels of the canvas the label is drawn on.
struct TextStyle {
    FontRole font = FontRole::Body;
    std::string family;  // overrides the role's family list when set
    double sizePx = 24.0;
    bool bold = false;
    bool italic = false;
    Color color = Color::Black();
    TextAlign align = TextAlign::Left;
    // Wrap lines at this width (pixels); 0 or less lays the text out on its own lines only.
    double wrapWidth = 0.0;
    double lineSpacing = 1.0;   // multiple of the font's line height
    double outlineWidth = 0.0;  // pixels outside the glyphs; 0 for none
    Color outlineColor = Color::Black();
    double shadowDx = 0.0;
    double shadowDy = 0.0;
    Color shadowColor = Color::Transparent();  // a transparent shadow is not drawn
};

}  // namespace Engine::Render
