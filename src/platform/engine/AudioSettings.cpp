/*
 * Stores one mutex-guarded audio configuration, replaced as a whole and handed out by copy. Reset
 * validates, stores, then notifies subscribers.
 */
#include "platform/engine/AudioSettings.h"

#include <mutex>

namespace Engine {
namespace {
std::mutex configurationMutex;
AudioConfiguration current;
}  // namespace

AudioConfiguration AudioSettings::GetConfiguration() {
    std::lock_guard lock(configurationMutex);
    return current;
}

bool AudioSettings::Reset(const AudioConfiguration& configuration) {
    if (configuration.sampleRate <= 0 || configuration.dspBufferSize <= 0) {
        return false;
    }
    {
        std::lock_guard lock(configurationMutex);
        current = configuration;
    }
    // Raised after the lock is released, so a handler can call GetConfiguration without
    // deadlocking and already sees the new values.
    configurationChanged().Raise(configuration);
    return true;
}

Event<const AudioConfiguration&>& AudioSettings::configurationChanged() {
    static Event<const AudioConfiguration&> event;
    return event;
}

// Restores the struct's defaults without raising configurationChanged, so subscribers are not
// told.
void AudioSettings::ResetToDefaults() {
    std::lock_guard lock(configurationMutex);
    current = AudioConfiguration{};
}

}  // namespace Engine
