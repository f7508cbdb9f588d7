#pragma once

#include "platform/engine/Event.h"

namespace Sdk {

// The pulse kinds the haptics package offers.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

// Stand-in for the phone's haptics package: a global switch and named pulses. A desktop has no
// motor, so a pulse is written to the log as a diagnostic ("Haptic: Selection") and announced
// to listeners (tests, a future rumble back end).
class Haptics {
  public:
    // On at start, as the package is.
    static bool hapticsEnabled();
    static void SetHapticsEnabled(bool enabled);

    // Plays one pulse; nothing while haptics are switched off.
    static void PlayPreset(HapticPreset preset);
    // Raised for every pulse played.
    static Engine::Event<HapticPreset>& played();

    static const char* NameOf(HapticPreset preset);
};

}  // namespace Sdk
