#pragma once

#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Engine {

class Collider2D;
class GameObject;
class Transform;
struct Collision2D;

// Base of every behaviour attached to a game object. Override the callbacks you need; the
// engine calls them in the order written in Engine.h:
//   Awake      once, when added (or when its object first becomes active, or when the creation
//              batch it was added in closes);
//   OnEnable   after Awake, and whenever it becomes enabled and active again;
//   Start      once, before its first Update (the next frame at the latest);
//   Update, LateUpdate every frame while enabled and active;
//   OnDisable  when disabled, deactivated or destroyed;
//   OnDestroy  once, when destroyed at the end of the frame (only if Awake ran).
// Focus, pause and quit reach every component on an active object, enabled or not.
class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;

    bool enabled() const { return enabled_; }
    // Disabling stops Update and LateUpdate and calls OnDisable; routines keep running.
    void SetEnabled(bool value);
    // Enabled, awake, not being destroyed, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_ && !destroying_; }

    // Name used in scene dumps and logs; the demangled C++ class name unless overridden.
    virtual std::string TypeName() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;

    // Runs the routine up to its first wait now, then resumes it frame by frame while this
    // component exists and its object is active. Refused (empty handle, warning logged) when
    // the object is inactive or the component is being destroyed.
    Coroutine StartCoroutine(Routine routine);
    // Stops one routine of this component; other components' routines are left alone.
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

    // Subscribes `handler` to `event` for as long as this component lives: the subscription
    // ends when the component is destroyed (at once, like its routines), so a handler that
    // captures the component or its scene can never be called after they are gone.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler&& handler) {
        if (destroying_) {
            return;
        }
        listens_.push_back(event.Subscribe(std::forward<Handler>(handler)));
    }

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Contacts between 2D colliders, computed once per frame before Update.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

  private:
    friend class GameObject;
    friend class Runtime;
    friend class Physics2D;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool awakeQueued_ = false;  // waiting in an open creation batch
    bool live_ = false;         // OnEnable delivered and not yet answered by OnDisable
    bool started_ = false;
    bool destroying_ = false;
    bool finished_ = false;  // OnDestroy delivered; about to be deleted
    std::vector<Subscription> listens_;
};

}  // namespace Engine

// The template members above are defined in GameObject.h, which needs this class complete.
#include "platform/engine/GameObject.h"
