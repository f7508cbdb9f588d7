/*
 * Creates game objects, searches them by name or path and walks their components, while the
 * current Runtime does the creating, attaching and activity updates. Those calls go through
 * RequireRuntime, which throws when no runtime is current. The recursive walks take an object
 * before its children and follow the transform tree, so a change to the child order changes which
 * match comes first.
 */
#include "platform/engine/GameObject.h"

#include <stdexcept>

#include "platform/engine/Runtime.h"

namespace Engine {
namespace {
Runtime& RequireRuntime() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        throw std::logic_error("game objects need a running Engine::Runtime");
    }
    return *runtime;
}

// An inactive object ends the search of its whole branch, since nothing below it can be active in
// the hierarchy.
GameObject* FindActiveByName(GameObject* object, std::string_view name) {
    if (!object->activeInHierarchy()) {
        return nullptr;
    }
    if (object->name() == name) {
        return object;
    }
    for (int i = 0; i < object->transform()->childCount(); ++i) {
        if (GameObject* found =
                FindActiveByName(object->transform()->GetChild(i)->gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::make_unique<Transform>(), std::move(name), parent);
}

// Both public Create forms meet here; taking the transform ready-made lets the template pass a
// derived kind.
GameObject* GameObject::CreateWith(std::unique_ptr<Transform> transform, std::string name,
                                   Transform* parent) {
    return RequireRuntime().CreateObject(std::move(name), parent, std::move(transform));
}

GameObject* GameObject::Find(std::string_view path) {
    Runtime& runtime = RequireRuntime();
    if (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    const size_t slash = path.find('/');
    // Without a slash inside the path, the name is searched at every depth, roots first in their
    // branch. A leading slash was already dropped, so "/A" searches just like "A".
    if (slash == std::string_view::npos) {
        for (GameObject* root : runtime.RootObjects()) {
            if (GameObject* found = FindActiveByName(root, path)) {
                return found;
            }
        }
        return nullptr;
    }
    const std::string_view rootName = path.substr(0, slash);
    // Several roots may share the name, so a failed walk moves on to the next one. For "A/B/C" the
    // root must be named A and its transform looks up "B/C".
    for (GameObject* root : runtime.RootObjects()) {
        if (root->name() != rootName) {
            continue;
        }
        Transform* found = root->transform()->Find(path.substr(slash + 1));
        if (found != nullptr && found->gameObject()->activeInHierarchy()) {
            return found->gameObject();
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool value) {
    // Setting the same value again ends here, without a refresh and without needing a runtime.
    if (activeSelf_ == value) {
        return;
    }
    activeSelf_ = value;
    RequireRuntime().RefreshActive(this);
}

GameObject* GameObject::root() const {
    return transform_->root()->gameObject();
}

GameObject* GameObject::parentObject() const {
    Transform* parent = transform_->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    return RequireRuntime().AttachComponent(this, std::move(component));
}

// A fresh list, so the caller can add components while going through it; the pointers own nothing
// and are valid only as long as the components live.
std::vector<Component*> GameObject::components() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const auto& component : components_) {
        all.push_back(component.get());
    }
    return all;
}

// True means that `visit` stopped the walk, and each level passes it up at once so that no sibling
// is visited afterwards. GetComponentInChildren relies on this to keep its first match, while
// GetComponentsInChildren returns false each time to see them all.
bool GameObject::VisitHierarchy(bool includeInactive,
                                const std::function<bool(Component*)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return false;
    }
    // Walks the member vector itself, so `visit` must not add or remove components on this object.
    for (const auto& component : components_) {
        if (visit(component.get())) {
            return true;
        }
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        if (transform_->GetChild(i)->gameObject()->VisitHierarchy(includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
