/*
 * Keeps one process-wide switch and turns each pulse into a diagnostic line followed by an event.
 * While the switch is off, neither happens.
 */
#include "platform/sdk/Haptics.h"

#include <atomic>
#include <string>

#include "platform/engine/Debug.h"

namespace Sdk {
namespace {
// Atomic, so the switch can be read and changed from different threads without a lock; it protects
// nothing but itself.
std::atomic<bool> enabled{true};
}  // namespace

bool Haptics::hapticsEnabled() {
    return enabled.load();
}

void Haptics::SetHapticsEnabled(bool value) {
    enabled.store(value);
}

void Haptics::PlayPreset(HapticPreset preset) {
    if (!enabled.load()) {
        return;
    }
    Engine::Debug::Diagnostic(std::string("Haptic: ") + NameOf(preset));
    played().Raise(preset);
}

Engine::Event<HapticPreset>& Haptics::played() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static Engine::Event<HapticPreset> event;
    return event;
}

const char* Haptics::NameOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::RigidImpact:
            return "RigidImpact";
        case HapticPreset::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the listed presets, such as a cast integer.
    return "Unknown";
}

}  // namespace Sdk
