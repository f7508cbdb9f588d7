#pragma once

#include <vector>

#include "platform/scene2d/Renderer2D.h"

namespace Engine {

// A line with round caps through its positions (two for the pour stream), in world space or
// in the object's local space.
class LineRenderer : public Renderer2D {
  public:
    std::vector<Vector3> positions{Vector3{}, Vector3{1, 0, 0}};
    bool useWorldSpace = true;
    float width = 0.1f;  // world units
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int index, Vector3 position);

    void Draw(DrawContext& context, const Render::Affine& localToDevice) override;
    std::optional<Rect> LocalBounds() const override;
    std::string TypeName() const override { return "LineRenderer"; }
};

}  // namespace Engine
