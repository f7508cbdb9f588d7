/*
 * Forwards a component's requests to its game object and to the current Runtime, which does the
 * work for enabling and routines. When there is no Runtime, these calls return quietly.
 */
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/Runtime.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::transform() const {
    // gameObject_ is null until the component is attached, so a constructor must not call this or
    // name().
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    // The flag is set before RefreshLive runs, so the runtime sees the new value; setting an
    // unchanged value stops above and triggers nothing.
    enabled_ = value;
    if (Runtime* runtime = Runtime::Current()) {
        runtime->RefreshLive(this);
    }
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

Coroutine Component::StartCoroutine(Routine routine) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return {};
    }
    return runtime->StartRoutineOf(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine handle) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->StopRoutineOf(this, handle);
    }
}

void Component::StopAllCoroutines() {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->StopRoutinesOf(this);
    }
}

}  // namespace Engine
