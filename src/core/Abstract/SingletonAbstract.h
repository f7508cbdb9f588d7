#pragma once

#include "core/Abstract/ManagerBase.h"

namespace MyManager::Abstract {

// The manager base: the first instance of T that the engine creates registers itself as
// `Instance()` and runs its own set-up (`LateAwake`); later instances stay unregistered and inert
// (they are not destroyed). `LateStart` is called by whoever starts T in the start order.
template <class T>
class SingletonAbstract : public ManagerBase {
  public:
    static T* Instance() { return instance_; }

    ~SingletonAbstract() override {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }

  protected:
    static void SetInstance(T* value) { instance_ = value; }

    void Awake() override {
        if (instance_ != nullptr) {
            return;
        }
        instance_ = static_cast<T*>(this);
        LateAwake();
    }

    virtual void LateAwake() = 0;

  private:
    static inline T* instance_ = nullptr;
};

}  // namespace MyManager::Abstract
