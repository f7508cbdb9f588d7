#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace MyManager::UI {

// Shows or hides an optional part of a panel: a part the scene did not build is left alone.
inline void SetShown(Engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}
inline void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    SetShown(object.Get(), shown);
}

}  // namespace MyManager::UI
