#pragma once

#include <memory>

namespace Engine {
class Transform;
}
class GamePlayController_WaterSort;
namespace MyManager::GameElement::Audio {
class AudioAsset;
}

namespace Scenes {

// The water-sort mode's controller with its scene values, under `parent` (the gameplay
// manager's object). Its levels are built in the main scene.
GamePlayController_WaterSort* AddWaterSortController(
    Engine::Transform* parent,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds);

}  // namespace Scenes
