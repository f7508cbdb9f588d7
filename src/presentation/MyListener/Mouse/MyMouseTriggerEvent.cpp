/*
 * Forwards six kinds of pointer callback to the matching handle method of the mouse listener
 * singleton. Each callback asks one helper for the listener and keeps no pointer to it, so an
 * event that arrives while no listener exists is dropped and a listener created later is picked
 * up.
 */
#include "presentation/MyListener/Mouse/MyMouseTriggerEvent.h"

#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "presentation/MyListener/Mouse/MyMouseListener.h"

namespace MyManager::MyListener::Mouse {

namespace {
// May return null, so callers test the result. The warning depends on the debug switch; otherwise
// a drag without a listener would log on each drag event.
MyMouseListener* Listener() {
    MyMouseListener* listener = MyMouseListener::Instance();
    if (listener == nullptr && GameManager::IsEnable_Debug()) {
        Engine::Debug::LogWarning("(MyMouseListener.Instance) == null");
    }
    return listener;
}
}  // namespace

void MyMouseTriggerEvent::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    if (MyMouseListener* listener = Listener()) {
        listener->OnMouseDown_Handle();
    }
}

void MyMouseTriggerEvent::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
    if (MyMouseListener* listener = Listener()) {
        listener->OnMouseUp_Handle();
    }
}

void MyMouseTriggerEvent::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
    if (MyMouseListener* listener = Listener()) {
        listener->OnMouseClick_Handle();
    }
}

void MyMouseTriggerEvent::OnDrag(Engine::UI::PointerEventData& /*eventData*/) {
    if (MyMouseListener* listener = Listener()) {
        listener->OnMouseDrag_Handle();
    }
}

void MyMouseTriggerEvent::OnBeginDrag(Engine::UI::PointerEventData& /*eventData*/) {
    if (MyMouseListener* listener = Listener()) {
        listener->OnMouseBeginDrag_Handle();
    }
}

void MyMouseTriggerEvent::OnEndDrag(Engine::UI::PointerEventData& /*eventData*/) {
    if (MyMouseListener* listener = Listener()) {
        listener->OnMouseEndDrag_Handle();
    }
}

}  // namespace MyManager::MyListener::Mouse
