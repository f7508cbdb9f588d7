/*
 * Relays pointer notifications to six replaceable events and converts the pointer position to
 * world points through two cameras. The handle methods raise an event only while it is set; the
 * static getters go through the singleton instance and keep their last result in it. LateAwake
 * fills in missing cameras, and OnDestroy empties the events and gives up the instance.
 */
#include "presentation/MyListener/Mouse/MyMouseListener.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene2d/Camera.h"

namespace MyManager::MyListener::Mouse {

namespace {
void RaiseIfSet(const std::shared_ptr<Engine::Event<>>& event) {
    if (event) {
        event->Raise();
    }
}
}  // namespace

void MyMouseListener::LateAwake() {
    if (!_mainCam) {
        _mainCam = Engine::Camera::main();
        Engine::Debug::LogWarning("mainCam == null");
    }
    // Read after the fallback so that it belongs to the camera in use. SetMainCam leaves it alone,
    // so a new camera needs SetMainCam_Trans too.
    _mainCam_Trans = _mainCam ? _mainCam->transform() : nullptr;
    if (!_uiCam) {
        _uiCam = Engine::Camera::main();
        Engine::Debug::LogWarning("uiCam == null");
    }
    _uiCamm_Trans = _uiCam ? _uiCam->transform() : nullptr;
}

void MyMouseListener::OnDestroy() {
    // The pointers are shared, so a reset alone would leave an event untouched for another owner;
    // Clear therefore comes first.
    for (auto* event : {&_onMouseClickEvent, &_onMouseDownEvent, &_onMouseUpEvent,
                        &_onMouseDragEvent, &_onMouseBeginDragEvent, &_onMouseEndDragEvent}) {
        if (*event) {
            (*event)->Clear();
        }
        event->reset();
    }
    // Only the registered instance unregisters, so destroying a duplicate leaves the current one
    // in place.
    if (Instance() == this) {
        SetInstance(nullptr);
    }
}

void MyMouseListener::OnMouseClick_Handle() {
    RaiseIfSet(_onMouseClickEvent);
}
void MyMouseListener::OnMouseDown_Handle() {
    RaiseIfSet(_onMouseDownEvent);
}
void MyMouseListener::OnMouseUp_Handle() {
    RaiseIfSet(_onMouseUpEvent);
}
void MyMouseListener::OnMouseDrag_Handle() {
    RaiseIfSet(_onMouseDragEvent);
}
void MyMouseListener::OnMouseBeginDrag_Handle() {
    RaiseIfSet(_onMouseBeginDragEvent);
}
void MyMouseListener::OnMouseEndDrag_Handle() {
    RaiseIfSet(_onMouseEndDragEvent);
}

Engine::Vector3 MyMouseListener::WorldPoint(const Engine::Camera* camera) {
    if (camera == nullptr) {
        return {};
    }
    const Engine::Vector2 screen = Engine::Input::mousePosition();
    // The screen point at the camera's own depth, as the play field's picking expects.
    return camera->ScreenToWorldPoint({screen.x, screen.y, camera->transform()->position().z});
}

Engine::Vector3 MyMouseListener::GetMouse_WorldPoint_Handle() {
    MyMouseListener* self = Instance();
    if (self == nullptr) {
        return {};
    }
    self->_mouseWorldPoint = WorldPoint(self->_mainCam.Get());
    return self->_mouseWorldPoint;
}

Engine::Vector3 MyMouseListener::GetMouseUI_WorldPoint_Handle() {
    MyMouseListener* self = Instance();
    if (self == nullptr) {
        return {};
    }
    // Without an interface camera the play field's camera is used; with neither, WorldPoint gives
    // zero.
    self->_mouseUIWorldPoint = WorldPoint(self->_uiCam ? self->_uiCam.Get() : self->_mainCam.Get());
    return self->_mouseUIWorldPoint;
}

Engine::Vector3 MyMouseListener::GetMouse_ScreenPoint_Handle() {
    const Engine::Vector2 screen = Engine::Input::mousePosition();
    const Engine::Vector3 point{screen.x, screen.y, 0.0f};
    // No camera is needed here, so without an instance the point is still returned, just not
    // stored.
    if (MyMouseListener* self = Instance()) {
        self->_mouseScreenPoint = point;
    }
    return point;
}

}  // namespace MyManager::MyListener::Mouse
