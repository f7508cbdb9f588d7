#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace Engine {

// A template ("prefab"): a named builder that creates an object hierarchy. Instantiating it
// builds a fresh copy in the scene inside a creation batch, so every component of the copy is
// wired before any of them wakes. Templates are registered by name (the game's `_Prf` fields
// and resource paths name them).
class Prefab {
  public:
    // Creates the copy's root object under `parent` (null: a root) and returns it.
    using Builder = std::function<GameObject*(Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(builder_); }

    // The new copy's root, placed under `parent`; null for an empty template.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // The new copy's component of type T (null if it has none).
    template <class T>
    T* Instantiate(Transform* parent = nullptr) const {
        GameObject* root = Instantiate(parent);
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }

    // The registry of named templates. Registering a name again replaces the template.
    static void Register(std::string name, Builder builder);
    // The registered template, or an empty one (valid() false).
    static Prefab Find(std::string_view name);
    static void Unregister(std::string_view name);
    static void ClearRegistry();

  private:
    std::string name_;
    Builder builder_;
};

// The game's `Instantiate(_Prf, parent)`, found from inside any component by argument lookup.
inline GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    return prefab.Instantiate(parent);
}
template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    return prefab.Instantiate<T>(parent);
}

}  // namespace Engine
