#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Engine::UI {

// Routes the pointer to the interface: each frame it takes the pointer changes the host
// queued, ray-casts the interface elements front to back and delivers down, up, click,
// begin-drag, drag and end-drag to the handlers up the hierarchy from the element hit. A drag
// starts once the pointer moved `dragThreshold` units; when it goes to another element than
// the one pressed, that one hears "up" and no click.
class EventSystem : public Component {
  public:
    float dragThreshold = 20.0f;  // reference units

    // The enabled event system, or null.
    static EventSystem* current();

    // Whether the pointer is over an interface element that takes ray casts.
    bool IsPointerOverGameObject() const;
    // Interface elements under a screen point, the front one first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Moves the selection, telling the old element (deselect) and the new one (select).
    void SetSelectedGameObject(GameObject* selected);
    const PointerEventData& pointer() const { return data_; }

    // Delivers one pointer change now (the frame's Update calls this for each queued one).
    void ProcessPointer(int kind, Vector2 position);

    // The component up the hierarchy from `object` that implements T, or null.
    template <class T>
    static T* FindHandler(GameObject* object);
    template <class T>
    static GameObject* HandlerObject(GameObject* object) {
        T* handler = FindHandler<T>(object);
        return handler ? dynamic_cast<Component*>(handler)->gameObject() : nullptr;
    }

    std::string TypeName() const override { return "EventSystem"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    GameObject* HitAt(Vector2 position) const;

    PointerEventData data_;
    bool pressed_ = false;
    Ref<GameObject> press_;
    Ref<GameObject> drag_;
    Ref<GameObject> selected_;
};

template <class T>
T* EventSystem::FindHandler(GameObject* object) {
    for (GameObject* at = object; at != nullptr;) {
        for (Component* component : at->components()) {
            if (auto* handler = dynamic_cast<T*>(component);
                handler != nullptr && component->isActiveAndEnabled()) {
                return handler;
            }
        }
        Transform* parent = at->transform()->parent();
        at = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace Engine::UI
