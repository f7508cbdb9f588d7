/*
 * Draws collected sprites in ascending order, giving each one its own saved canvas state so that
 * transforms and clips don't reach the next. The list is sorted in place and kept after drawing
 * until Clear.
 */
#include "platform/render/SpriteBatch.h"

#include <algorithm>

namespace Engine::Render {

void SpriteBatch::Draw(Canvas& canvas) {
    std::stable_sort(draws_.begin(), draws_.end(),
                     [](const SpriteDraw& a, const SpriteDraw& b) { return a.order < b.order; });
    for (const SpriteDraw& draw : draws_) {
        DrawOne(canvas, draw);
    }
}

void SpriteBatch::DrawOne(Canvas& canvas, const SpriteDraw& draw) {
    if (draw.bitmap == nullptr || draw.alpha <= 0.0) {
        return;
    }
    canvas.Save();
    canvas.Transform(draw.transform);
    if (draw.clipRect) {
        canvas.ClipRoundedRect(*draw.clipRect, draw.clipRadius);
    }
    const ImageStyle style{draw.alpha, draw.tint, true};
    if (draw.mask != nullptr) {
        // The layer holds this sprite alone, so the mask cuts it and not what was painted earlier.
        canvas.BeginLayer();
        canvas.DrawBitmap(*draw.bitmap, draw.rect, style);
        canvas.EndLayerMasked(*draw.mask, draw.maskRect);
    } else {
        canvas.DrawBitmap(*draw.bitmap, draw.rect, style);
    }
    canvas.Restore();
}

}  // namespace Engine::Render
