#pragma once

#include <string>

#include "platform/scene2d/Renderer2D.h"

namespace Engine {

// Draws one SVG sprite (by name, from assets/sprites) centred on its object, tinted.
class SpriteRenderer : public Renderer2D {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;
    Color color = Color::white();
    // Size in world units; zero takes the sprite's natural size at `pixelsPerUnit`.
    Vector2 size;
    float pixelsPerUnit = 100.0f;
    bool flipX = false;
    bool flipY = false;

    // The size drawn, in world units.
    Vector2 drawSize() const;

    void Draw(DrawContext& context, const Render::Affine& localToDevice) override;
    std::optional<Rect> LocalBounds() const override;
    std::string TypeName() const override { return "SpriteRenderer"; }
};

}  // namespace Engine
