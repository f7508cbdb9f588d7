/*
 * Creates the parking mode's controller on its own object under the given parent and fills in its
 * vehicle sprite names and sounds.
 */
#include "scenes/ParkingLevelScene.h"

#include <utility>

#include "modes/parking/GameplayController_Lotrix.h"
#include "platform/engine/GameObject.h"
#include "presentation/Audio/AudioAsset.h"

namespace Scenes {

Gameplays::Lotrix::GameplayController_Lotrix* AddParkingController(
    Engine::Transform* parent,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds) {
    auto* controller = Engine::GameObject::Create("GameplayController_Lotrix", parent)
                           ->AddComponent<Gameplays::Lotrix::GameplayController_Lotrix>();
    // These fields are set after AddComponent returns, so code the controller runs during that
    // call cannot rely on them.
    controller->car2s = {"car_2_a",    "car_2_b",     "car_2_c",
                         "car_2_blue", "car_2_green", "car_2_yellow"};
    controller->car3s = {"truck_3_a", "truck_3_b", "truck_3_orange", "truck_3_purple"};
    controller->_audioAsset = std::move(sounds);
    return controller;
}

}  // namespace Scenes
