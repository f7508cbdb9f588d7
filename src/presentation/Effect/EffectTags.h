#pragma once

namespace MyManager::GameElement::Effect {

// The tags of the game's pooled effects, as the pools are set up and game code asks for them.
inline constexpr const char* kCarDustEffect = "CarDust";  // a car sets off or stops
inline constexpr const char* kImpactSparksEffect =
    "ImpactSparks";                                         // a car strikes another or a wall
inline constexpr const char* kWinBurstEffect = "WinBurst";  // the player's car gets out

}  // namespace MyManager::GameElement::Effect
