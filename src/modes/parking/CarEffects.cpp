/*
 * Plays the pooled effects for a car's start, stop, impact and win at world points, turning the
 * flat travel direction into a 3D one for those that have it. An impact also looks up the camera
 * shake at that moment and adds stress to it.
 */
#include "modes/parking/CarEffects.h"

#include <algorithm>

#include "presentation/Camera/CameraShake.h"
#include "presentation/Effect/EffectManager.h"
#include "presentation/Effect/EffectTags.h"

namespace Gameplays::Lotrix::CarEffects {

namespace {

using MyManager::GameElement::Effect::EffectManager;

Engine::Vector3 Forward(Engine::Vector2 direction) {
    return {direction.x, direction.y, 0.0f};
}

}  // namespace

// Each cell after the first adds 0.08: one cell gives 0.55, three give 0.71, and five would give
// 0.87 but are held at 0.8. A count of zero or less gives 0.55 as well.
float ImpactStress(int cellsTravelled) {
    return std::clamp(0.55f + 0.08f * static_cast<float>(std::max(0, cellsTravelled - 1)), 0.55f,
                      0.8f);
}

void SetOff(Engine::Vector3 rear, Engine::Vector2 direction) {
    EffectManager::PlayEffect_Handle(MyManager::GameElement::Effect::kCarDustEffect, rear,
                                     Forward(direction));
}

void Stop(Engine::Vector3 rear, Engine::Vector2 direction) {
    EffectManager::PlayEffect_Handle(MyManager::GameElement::Effect::kCarDustEffect, rear,
                                     Forward(direction));
}

void Impact(Engine::Vector3 front, Engine::Vector2 direction, int cellsTravelled) {
    EffectManager::PlayEffect_Handle(MyManager::GameElement::Effect::kImpactSparksEffect, front,
                                     Forward(direction));
    if (auto* shake = MyManager::GameElement::Camera::Utilities::CameraShake::Instance()) {
        shake->InduceStress(ImpactStress(cellsTravelled));
    }
}

void WinBurst(Engine::Vector3 at) {
    EffectManager::PlayEffect_Handle(MyManager::GameElement::Effect::kWinBurstEffect, at);
}

}  // namespace Gameplays::Lotrix::CarEffects
