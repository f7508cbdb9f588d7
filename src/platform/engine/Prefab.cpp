/*
 * Builds object hierarchies from templates and keeps a mutex-guarded registry of templates by
 * name. Find hands out a copy, so the builder runs without the lock and may itself use the
 * registry.
 */
#include "platform/engine/Prefab.h"

#include <map>
#include <mutex>

#include "platform/engine/CreationBatch.h"
#include "platform/engine/Debug.h"

namespace Engine {
namespace {
std::mutex registryMutex;
std::map<std::string, Prefab, std::less<>> registry;
}  // namespace

GameObject* Prefab::Instantiate(Transform* parent) const {
    if (!builder_) {
        Debug::LogError("Instantiate of an empty template '" + name_ + "'");
        return nullptr;
    }
    // Lives until the return, so the batch is still open while the root is moved under its parent
    // below.
    CreationBatch batch;
    GameObject* root = builder_(parent);
    if (root != nullptr && root->transform()->parent() != parent) {
        root->transform()->SetParent(parent, false);
    }
    return root;
}

void Prefab::Register(std::string name, Builder builder) {
    std::lock_guard lock(registryMutex);
    // Copies the name, because the next line moves the original into the key.
    Prefab prefab(name, std::move(builder));
    registry.insert_or_assign(std::move(name), std::move(prefab));
}

Prefab Prefab::Find(std::string_view name) {
    std::lock_guard lock(registryMutex);
    const auto found = registry.find(name);
    return found != registry.end() ? found->second : Prefab{};
}

void Prefab::Unregister(std::string_view name) {
    std::lock_guard lock(registryMutex);
    if (const auto found = registry.find(name); found != registry.end()) {
        registry.erase(found);
    }
}

void Prefab::ClearRegistry() {
    std::lock_guard lock(registryMutex);
    registry.clear();
}

}  // namespace Engine
