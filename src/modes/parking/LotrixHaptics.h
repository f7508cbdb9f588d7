#pragma once

#include "platform/engine/Event.h"

namespace Gameplays::Lotrix {

// The haptic pulse kinds the parking mode asks for.
enum class HapticTypes { Selection, Success, Warning, LightImpact, SoftImpact };

// The parking mode's door to the phone's vibration motor. Until the haptics service is in the
// game, a pulse is only announced here (and in the diagnostics log), so that tests and the
// desktop build can see when the player would have felt one.
class LotrixHaptics {
  public:
    static void Play(HapticTypes kind);
    // Raised for every pulse the mode asks for.
    static Engine::Event<HapticTypes>& played();
    static const char* Name(HapticTypes kind);
};

}  // namespace Gameplays::Lotrix
