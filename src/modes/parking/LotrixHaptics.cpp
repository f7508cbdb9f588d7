/*
 * Reports each requested haptic pulse to the diagnostics log first and then to the subscribers of
 * one shared event.
 */
#include "modes/parking/LotrixHaptics.h"

#include <string>

#include "platform/engine/Debug.h"

namespace Gameplays::Lotrix {

void LotrixHaptics::Play(HapticTypes kind) {
    Engine::Debug::Diagnostic(std::string("Haptic: ") + Name(kind));
    played().Raise(kind);
}

// The event is created on the first call and lives until the program ends, so subscribers and Play
// share the same one.
Engine::Event<HapticTypes>& LotrixHaptics::played() {
    static Engine::Event<HapticTypes> event;
    return event;
}

const char* LotrixHaptics::Name(HapticTypes kind) {
    switch (kind) {
        case HapticTypes::Selection:
            return "Selection";
        case HapticTypes::Success:
            return "Success";
        case HapticTypes::Warning:
            return "Warning";
        case HapticTypes::LightImpact:
            return "LightImpact";
        case HapticTypes::SoftImpact:
            return "SoftImpact";
    }
    return "?";
}

}  // namespace Gameplays::Lotrix
