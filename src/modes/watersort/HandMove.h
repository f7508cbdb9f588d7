#pragma once

#include "platform/engine/Component.h"

namespace Engine {
class Transform;
}

// The tutorial's hand: it grows at `a`, glides to `b`, waits, shrinks and starts again.
class HandMove : public Engine::Component {
  public:
    Engine::Transform* a = nullptr;
    Engine::Transform* b = nullptr;
    Engine::Transform* t = nullptr;
    float delay = 0.5f;
    float delay2 = 0.5f;

    std::string TypeName() const override { return "HandMove"; }

  protected:
    void Start() override;
    void Update() override;
};
