#pragma once

#include <cstdint>

namespace MyManager::UI::Other::Effect::Confetti {

// Which firework sequence the confetti effect plays.
enum class EffectConfettiType : std::int32_t { WinGame = 0, RewardItem = 1 };

}  // namespace MyManager::UI::Other::Effect::Confetti
