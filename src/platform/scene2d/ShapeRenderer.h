#pragma once

#include <vector>

#include "platform/scene2d/Renderer2D.h"

namespace Engine {

// A filled shape in the object's local space (world units, y up): a rounded rectangle, a
// circle, a star, a polygon or a smooth closed spline through its points, with an optional
// outline.
class ShapeRenderer : public Renderer2D {
  public:
    enum class Kind { Rectangle, Circle, Star, Polygon, Spline };

    Kind kind = Kind::Rectangle;
    Vector2 size = Vector2::one();  // rectangle; circle and star use size.x as the diameter
    float cornerRadius = 0.0f;
    int starPoints = 5;
    float starInnerRatio = 0.5f;
    std::vector<Vector2> points;  // polygon and spline
    bool closed = true;           // spline
    Color fillColor = Color::white();
    Color outlineColor = Color::clear();
    float outlineWidth = 0.0f;  // world units

    void Draw(DrawContext& context, const Render::Affine& localToDevice) override;
    std::optional<Rect> LocalBounds() const override;
    std::string TypeName() const override { return "ShapeRenderer"; }
};

}  // namespace Engine
