#pragma once

#include <memory>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/scene2d/Camera.h"

namespace MyManager::MyListener::Mouse {

// The pointer relay: the interface's leftover pointer events (through MyMouseTriggerEvent)
// come out here as six events the play field subscribes to, and the pointer position is
// converted to world points through the play field's camera and the interface camera.
// Screen points are in reference units (1080 x 1920, origin top left).
class MyMouseListener : public Abstract::SingletonAbstract<MyMouseListener> {
  public:
    using MouseEvent = Engine::Event<>;

    // Scene values.
    // The cameras may belong to a scene that goes before the relay does; they read null then.
    Engine::Ref<Engine::Camera> _mainCam;
    Engine::Ref<Engine::Transform> _mainCam_Trans;
    Engine::Ref<Engine::Camera> _uiCam;
    Engine::Ref<Engine::Transform> _uiCamm_Trans;

    std::shared_ptr<MouseEvent> _onMouseClickEvent = std::make_shared<MouseEvent>();
    std::shared_ptr<MouseEvent> _onMouseDownEvent = std::make_shared<MouseEvent>();
    std::shared_ptr<MouseEvent> _onMouseUpEvent = std::make_shared<MouseEvent>();
    std::shared_ptr<MouseEvent> _onMouseDragEvent = std::make_shared<MouseEvent>();
    std::shared_ptr<MouseEvent> _onMouseBeginDragEvent = std::make_shared<MouseEvent>();
    std::shared_ptr<MouseEvent> _onMouseEndDragEvent = std::make_shared<MouseEvent>();

    Engine::Vector3 _mouseWorldPoint;
    Engine::Vector3 _mouseUIWorldPoint;
    Engine::Vector3 _mouseScreenPoint;

    Engine::Camera* MainCam() const { return _mainCam.Get(); }
    void SetMainCam(Engine::Camera* value) { _mainCam = value; }
    Engine::Camera* UiCam() const { return _uiCam.Get(); }
    void SetUiCam(Engine::Camera* value) { _uiCam = value; }
    Engine::Transform* MainCam_Trans() const { return _mainCam_Trans.Get(); }
    void SetMainCam_Trans(Engine::Transform* value) { _mainCam_Trans = value; }
    Engine::Transform* UiCamm_Trans() const { return _uiCamm_Trans.Get(); }
    void SetUiCamm_Trans(Engine::Transform* value) { _uiCamm_Trans = value; }

    // The events; null once the listener is destroyed (or when a scene cleared one).
    MouseEvent* OnMouseClickEvent() const { return _onMouseClickEvent.get(); }
    MouseEvent* OnMouseDownEvent() const { return _onMouseDownEvent.get(); }
    MouseEvent* OnMouseUpEvent() const { return _onMouseUpEvent.get(); }
    MouseEvent* OnMouseDragEvent() const { return _onMouseDragEvent.get(); }
    MouseEvent* OnMouseBeginDragEvent() const { return _onMouseBeginDragEvent.get(); }
    MouseEvent* OnMouseEndDragEvent() const { return _onMouseEndDragEvent.get(); }
    void SetOnMouseClickEvent(std::shared_ptr<MouseEvent> value) {
        _onMouseClickEvent = std::move(value);
    }
    void SetOnMouseDownEvent(std::shared_ptr<MouseEvent> value) {
        _onMouseDownEvent = std::move(value);
    }
    void SetOnMouseUpEvent(std::shared_ptr<MouseEvent> value) {
        _onMouseUpEvent = std::move(value);
    }
    void SetOnMouseDragEvent(std::shared_ptr<MouseEvent> value) {
        _onMouseDragEvent = std::move(value);
    }
    void SetOnMouseBeginDragEvent(std::shared_ptr<MouseEvent> value) {
        _onMouseBeginDragEvent = std::move(value);
    }
    void SetOnMouseEndDragEvent(std::shared_ptr<MouseEvent> value) {
        _onMouseEndDragEvent = std::move(value);
    }

    // Raise the matching event when it exists.
    void OnMouseClick_Handle();
    void OnMouseDown_Handle();
    void OnMouseUp_Handle();
    void OnMouseDrag_Handle();
    void OnMouseBeginDrag_Handle();
    void OnMouseEndDrag_Handle();

    // The pointer in the world through the play field's camera (kept in _mouseWorldPoint);
    // zero when no listener or camera exists.
    static Engine::Vector3 GetMouse_WorldPoint_Handle();
    // The pointer in the world through the interface camera (kept in _mouseUIWorldPoint).
    static Engine::Vector3 GetMouseUI_WorldPoint_Handle();
    // The pointer on screen (kept in _mouseScreenPoint).
    static Engine::Vector3 GetMouse_ScreenPoint_Handle();

    void LateStart() override {}
    std::string TypeName() const override { return "MyMouseListener"; }

  protected:
    void LateAwake() override;
    void OnDestroy() override;

  private:
    static Engine::Vector3 WorldPoint(const Engine::Camera* camera);
};

}  // namespace MyManager::MyListener::Mouse
