#include "platform/scene2d/SpriteRenderer.h"

#include <cmath>

#include "platform/scene2d/RenderAssets.h"

namespace Engine {

Vector2 SpriteRenderer::drawSize() const {
    if (size.x > 0.0f && size.y > 0.0f) {
        return size;
    }
    const Render::Size natural = RenderAssets::Sprites().NaturalSize(sprite);
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return {static_cast<float>(natural.width) / ppu, static_cast<float>(natural.height) / ppu};
}

void SpriteRenderer::Draw(DrawContext& context, const Render::Affine& localToDevice) {
    if (sprite.empty() || color.a <= 0.0f) {
        return;
    }
    const Vector2 s = drawSize();
    // Rasterised at the height it covers on the device, so edges stay sharp at any scale.
    const double deviceHeight = s.y * std::hypot(localToDevice.xy, localToDevice.yy);
    auto bitmap = RenderAssets::Sprites().GetForHeight(sprite, deviceHeight);
    if (!bitmap) {
        return;
    }
    Render::Canvas& canvas = context.canvas;
    canvas.Save();
    canvas.SetTransform(localToDevice);
    // Local space is y up; the bitmap is drawn y down.
    canvas.Scale(flipX ? -1.0 : 1.0, flipY ? 1.0 : -1.0);
    canvas.DrawBitmap(*bitmap, {-s.x / 2.0, -s.y / 2.0, s.x, s.y}, {color.a, TintOf(color), true});
    canvas.Restore();
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    if (sprite.empty()) {
        return std::nullopt;
    }
    const Vector2 s = drawSize();
    return Rect{-s.x / 2, -s.y / 2, s.x, s.y};
}

}  // namespace Engine
