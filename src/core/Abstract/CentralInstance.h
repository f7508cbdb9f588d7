#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MyManager::Abstract {

// The one registration of the central components that keep their own Instance (the game,
// gameplay, audio and game-time managers). Their object survives scene changes; the first one
// registers itself; a later one (the start-up scene loaded again) removes its own object. The
// registered instance is cleared when it goes, and only by itself, so Instance() never points
// at a component that is gone. T derives from this and from the engine's Component.
template <class T>
class CentralInstance {
  public:
    static T* Instance() { return instance_; }

  protected:
    CentralInstance() = default;
    CentralInstance(const CentralInstance&) = delete;
    CentralInstance& operator=(const CentralInstance&) = delete;
    ~CentralInstance() { ReleaseInstance(); }

    // The creation step's registration: true when this one is now the registered instance.
    bool RegisterInstance() {
        T* self = static_cast<T*>(this);
        Engine::Object::DontDestroyOnLoad(self->gameObject());
        if (instance_ == nullptr) {
            instance_ = self;
            return true;
        }
        if (instance_ != self) {
            Engine::Object::Destroy(self->gameObject());
        }
        return false;
    }
    // Stops being the registered instance (when it is destroyed); another one is left alone.
    void ReleaseInstance() {
        if (instance_ == static_cast<T*>(this)) {
            instance_ = nullptr;
        }
    }
    bool IsRegisteredInstance() const { return instance_ == static_cast<const T*>(this); }

    static inline T* instance_ = nullptr;
};

}  // namespace MyManager::Abstract
