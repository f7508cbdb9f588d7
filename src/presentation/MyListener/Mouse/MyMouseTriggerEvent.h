#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"

namespace MyManager::MyListener::Mouse {

// Put on an interface element behind the rest (a clear full-screen image): every pointer
// event no other element takes lands here and goes on to MyMouseListener's matching event,
// without its data.
class MyMouseTriggerEvent : public Engine::Component,
                            public Engine::UI::IPointerDownHandler,
                            public Engine::UI::IPointerUpHandler,
                            public Engine::UI::IPointerClickHandler,
                            public Engine::UI::IDragHandler,
                            public Engine::UI::IBeginDragHandler,
                            public Engine::UI::IEndDragHandler {
  public:
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

    std::string TypeName() const override { return "MyMouseTriggerEvent"; }
};

}  // namespace MyManager::MyListener::Mouse
