#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Affine.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Canvas.h"
#include "platform/render/Color.h"

namespace Engine::Render {

// One sprite to draw: a bitmap stretched over `rect` in the sprite's own space, placed by
// `transform`. Masks limit it to a rounded rect (in the same space) or to where another
// sprite is opaque.
struct SpriteDraw {
    std::shared_ptr<const Bitmap> bitmap = {};
    Rect rect = {};
    Affine transform = {};
    Color tint = Color::White();
    double alpha = 1.0;
    int order = 0;  // lower draws first; equal orders keep the order they were added in
    std::optional<Rect> clipRect = {};
    double clipRadius = 0.0;
    std::shared_ptr<const Bitmap> mask = {};
    Rect maskRect = {};  // where the mask sits, in the sprite's space
};

// Collects a frame's sprites and draws them sorted by order.
class SpriteBatch {
  public:
    void Add(SpriteDraw draw) { draws_.push_back(std::move(draw)); }
    // Sorts (stably) by order and draws every sprite onto the canvas.
    void Draw(Canvas& canvas);
    void Clear() { draws_.clear(); }
    std::size_t Count() const { return draws_.size(); }

    // Draws one sprite with its tint, alpha and mask.
    static void DrawOne(Canvas& canvas, const SpriteDraw& draw);

  private:
    std::vector<SpriteDraw> draws_;
};

}  // namespace Engine::Render
