#pragma once

#include "platform/engine/Component.h"
#include "presentation/MyListener/ColliderDectected/TriggerEvent.h"

namespace MyManager::MyListener::ColliderDectected {

// Passes on the trigger contacts (enter, exit) of the object it sits on. Our engine has one
// contact world, boxes and circles, so this relay hears the same contacts as the 2D one.
class MyTriggerListener : public Engine::Component {
  public:
    TriggerEvent _onTriggerEnter;
    TriggerEvent _onTriggerExit;

    std::string TypeName() const override { return "MyTriggerListener"; }

  protected:
    void OnTriggerEnter2D(Engine::Collider2D* other) override {
        _onTriggerEnter.Raise(other, gameObject());
    }
    void OnTriggerExit2D(Engine::Collider2D* other) override {
        _onTriggerExit.Raise(other, gameObject());
    }
};

}  // namespace MyManager::MyListener::ColliderDectected
