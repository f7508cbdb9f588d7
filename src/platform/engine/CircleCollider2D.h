#pragma once

#include "platform/engine/Collider2D.h"

namespace Engine {

// A circle of `radius` (local units) around the offset; scaled by the larger of the object's
// x and y scales.
class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }
    WorldShape worldShape() const override;
    std::string TypeName() const override { return "CircleCollider2D"; }

  private:
    float radius_ = 0.5f;
};

}  // namespace Engine
