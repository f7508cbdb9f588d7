/*
 * Creates the water-sort controller on an object of its own under the given parent, hands it the
 * shared sound bank and returns it for the gameplay manager's list of modes.
 */
#include "scenes/WaterLevelScene.h"

#include <utility>

#include "modes/watersort/GamePlayController_WaterSort.h"
#include "platform/engine/GameObject.h"
#include "presentation/Audio/AudioAsset.h"

namespace Scenes {

GamePlayController_WaterSort* AddWaterSortController(
    Engine::Transform* parent,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds) {
    auto* controller = Engine::GameObject::Create("GamePlayController_WaterSort", parent)
                           ->AddComponent<GamePlayController_WaterSort>();
    controller->_audioAsset = std::move(sounds);
    return controller;
}

}  // namespace Scenes
