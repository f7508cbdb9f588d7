/*
 * Gives each scene object a process-unique number and a life token, and hands destroy requests to
 * the current runtime's queues; nothing is deleted here. Without a current runtime the requests
 * are dropped.
 */
#include "platform/engine/Object.h"

#include <atomic>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Engine {
namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1)), life_(std::make_shared<bool>(true)) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (object == nullptr || Runtime::Current() == nullptr) {
        return;
    }
    Runtime::Current()->QueueDestroy(object);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || Runtime::Current() == nullptr) {
        return;
    }
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    Runtime::Current()->QueueDestroyAfter(object, delaySeconds);
}

void Object::DontDestroyOnLoad(Object* object) {
    // A cast of null gives null, so a null object falls through both casts to the return below.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            go = component->gameObject();
        }
    }
    if (go == nullptr) {
        return;
    }
    // The flag goes on the root, so passing a child or one of its components keeps the whole
    // hierarchy.
    go->root()->SetDontDestroyOnLoad(true);
}

}  // namespace Engine
