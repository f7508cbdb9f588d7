#pragma once

#include "platform/engine/Component.h"
#include "presentation/MyListener/ColliderDectected/Trigger2DEvent.h"

namespace MyManager::MyListener::ColliderDectected {

// Passes on the 2D trigger contacts (enter, exit) of the object it sits on.
class MyTrigger2DListener : public Engine::Component {
  public:
    Trigger2DEvent _onTriggerEnter;
    Trigger2DEvent _onTriggerExit;

    std::string TypeName() const override { return "MyTrigger2DListener"; }

  protected:
    void OnTriggerEnter2D(Engine::Collider2D* other) override {
        _onTriggerEnter.Raise(other, gameObject());
    }
    void OnTriggerExit2D(Engine::Collider2D* other) override {
        _onTriggerExit.Raise(other, gameObject());
    }
};

}  // namespace MyManager::MyListener::ColliderDectected
