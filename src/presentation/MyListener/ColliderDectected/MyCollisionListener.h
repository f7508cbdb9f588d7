#pragma once

#include "platform/engine/Component.h"
#include "presentation/MyListener/ColliderDectected/CollisionEvent.h"

namespace MyManager::MyListener::ColliderDectected {

// Passes on the solid contacts (enter, exit) of the object it sits on. Our engine has one
// contact world, boxes and circles, so this relay hears the same contacts as the 2D one.
class MyCollisionListener : public Engine::Component {
  public:
    CollisionEvent _onCollisionEnter;
    CollisionEvent _onCollisionExit;

    std::string TypeName() const override { return "MyCollisionListener"; }

  protected:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override {
        _onCollisionEnter.Raise(collision, gameObject());
    }
    void OnCollisionExit2D(const Engine::Collision2D& collision) override {
        _onCollisionExit.Raise(collision, gameObject());
    }
};

}  // namespace MyManager::MyListener::ColliderDectected
