#pragma once

#include "platform/engine/Collider2D.h"

namespace Engine {

// A rectangle of `size` (local units) centred on the offset; turns and scales with its object.
class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size) : size_(size) {}

    Vector2 size() const { return size_; }
    void SetSize(Vector2 value) { size_ = value; }
    WorldShape worldShape() const override;
    std::string TypeName() const override { return "BoxCollider2D"; }

  private:
    Vector2 size_ = Vector2::one();
};

}  // namespace Engine
