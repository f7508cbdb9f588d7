#pragma once

#include <memory>

namespace Engine {
class Transform;
}
namespace Gameplays::Lotrix {
class GameplayController_Lotrix;
}
namespace MyManager::GameElement::Audio {
class AudioAsset;
}

namespace Scenes {

// The parking mode's controller with its scene values (car bodies, the game's `sounds`), under
// `parent` (the gameplay manager's object). Its levels are built in the main scene.
Gameplays::Lotrix::GameplayController_Lotrix* AddParkingController(
    Engine::Transform* parent,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds);

}  // namespace Scenes
