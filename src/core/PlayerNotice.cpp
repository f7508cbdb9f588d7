/*
 * Keeps notices in a mutex-guarded list until taken, and announces each through an event.
 */
#include "core/PlayerNotice.h"

#include <mutex>

#include "platform/engine/Debug.h"

namespace MyManager::PlayerNotice {
namespace {
std::mutex pendingMutex;
std::vector<std::string> pending;
}  // namespace

void Post(std::string_view text) {
    Engine::Debug::LogWarning(text);
    {
        std::lock_guard lock(pendingMutex);
        pending.emplace_back(text);
    }
    // Raised after the lock is released: a handler that calls TakePending would otherwise deadlock
    // on the non-recursive mutex.
    OnPosted().Raise(std::string(text));
}

std::vector<std::string> TakePending() {
    std::lock_guard lock(pendingMutex);
    std::vector<std::string> taken;
    taken.swap(pending);
    return taken;
}

Engine::Event<const std::string&>& OnPosted() {
    static Engine::Event<const std::string&> event;
    return event;
}

}  // namespace MyManager::PlayerNotice
