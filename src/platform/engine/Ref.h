#pragma once

#include <memory>

#include "platform/engine/Object.h"

namespace Engine {

// A non-owning pointer to a scene object that knows whether the object still exists, the way
// game code asks "is the loader already destroyed?". Cheap to copy; never keeps the object alive.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* object) : object_(object) {  // NOLINT: converts like a pointer
        if (object != nullptr) {
            token_ = object->LifeToken();
        }
    }

    // The object, or null once it has been deleted (or when nothing was set).
    T* Get() const { return token_.expired() ? nullptr : object_; }
    bool IsAlive() const { return !token_.expired(); }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    T* object_ = nullptr;
    std::weak_ptr<const bool> token_;
};

}  // namespace Engine
