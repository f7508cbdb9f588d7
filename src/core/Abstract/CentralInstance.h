#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MyManager::Abstract {

// Registration of the central components that keep their own Instance (the game, gameplay,
// audio and game-time managers): their object survives scene changes; the first one registers
// itself and true is returned; a later one (the start-up scene loaded again) removes its own
// object.
template <class T>
bool RegisterCentralInstance(T* self, T*& instance) {
    Engine::Object::DontDestroyOnLoad(self->gameObject());
    if (instance == nullptr) {
        instance = self;
        return true;
    }
    if (instance != self) {
        Engine::Object::Destroy(self->gameObject());
    }
    return false;
}

}  // namespace MyManager::Abstract
