/*
 * Turns the engine's contact callbacks for one object into events that others subscribe to, so
 * they need no component of their own on that object. Each callback raises its own event at once,
 * with the contact as received and gameObject() second, so a handler shared by several relays can
 * tell which one was hit.
 */
#pragma once

#include "platform/engine/Component.h"
#include "presentation/MyListener/ColliderDectected/Collision2DEvent.h"

namespace MyManager::MyListener::ColliderDectected {

// Passes on the solid 2D contacts of the object it sits on (enter, stay, exit).
class MyCollision2DListener : public Engine::Component {
  public:
    Collision2DEvent _onCollisionEnter;
    Collision2DEvent _onCollisionExit;
    Collision2DEvent _onCollisionStay;

    std::string TypeName() const override { return "MyCollision2DListener"; }

  protected:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override {
        _onCollisionEnter.Raise(collision, gameObject());
    }
    void OnCollisionStay2D(const Engine::Collision2D& collision) override {
        _onCollisionStay.Raise(collision, gameObject());
    }
    void OnCollisionExit2D(const Engine::Collision2D& collision) override {
        _onCollisionExit.Raise(collision, gameObject());
    }
};

}  // namespace MyManager::MyListener::ColliderDectected
