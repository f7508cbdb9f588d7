#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {

class Transform;

// A thing in the scene: a name, an active switch, a layer, a transform, and components. The
// current Runtime owns every game object; create them with GameObject::Create.
class GameObject : public Object {
  public:
    ~GameObject() override;

    // Creates an active object under `parent` (a root when null) in the current runtime.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a derived kind (the interface toolkit's rect transform):
    // GameObject::Create<RectTransform>("Panel", canvas).
    template <class TransformType>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return CreateWith(std::make_unique<TransformType>(), std::move(name), parent);
    }
    // Finds an active object: "Name" searches every object by name; "A/B/C" walks from a root
    // object named A (children may be inactive on the way, as the last step must be active).
    static GameObject* Find(std::string_view path);

    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent up to the root.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating calls OnDisable on every enabled component below and stops their routines;
    // activating wakes components that never ran Awake and calls OnEnable.
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    GameObject* root() const;
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    // True once Destroy was called on this object or a parent.
    bool isDestroying() const { return destroying_; }

    // Adds a component built from `args`. Its Awake (and OnEnable) run before this returns
    // when the object is active and no creation batch is open.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    // Every component, the transform first, in the order they were added.
    std::vector<Component*> components() const;

  private:
    friend class Runtime;
    friend class Transform;
    friend class Object;

    explicit GameObject(std::string name);
    static GameObject* CreateWith(std::unique_ptr<Transform> transform, std::string name,
                                  Transform* parent);
    Component* Attach(std::unique_ptr<Component> component);
    void SetDontDestroyOnLoad(bool value) { dontDestroyOnLoad_ = value; }
    GameObject* parentObject() const;
    // Calls `visit` on each component of this object, then of the children depth-first, until
    // it returns true. Inactive objects are skipped unless `includeInactive`.
    bool VisitHierarchy(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool destroying_ = false;
    bool finished_ = false;  // its components had OnDestroy; deleted at the end of the flush
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine

namespace Engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&found](Component* component) {
        found = dynamic_cast<T*>(component);
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&found](Component* component) {
        if (auto* match = dynamic_cast<T*>(component)) {
            found.push_back(match);
        }
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* at = this; at != nullptr; at = at->parentObject()) {
        if (auto* found = at->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

}  // namespace Engine

// Game code that holds a game object nearly always walks its transform too.
#include "platform/engine/Transform.h"
