#pragma once

#include <memory>
#include <string>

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

// Build index of the scene that opens straight into one parking level.
inline constexpr int kParkingLevelSceneIndex = 2;

// The designer's and tester's shortcut: the scene the loading screen opens for "--level N",
// holding the play field of parking level `levelNumber` (1-based; 0 for the player's next
// level), its camera, the pointer
// relay, the undo and hint controls (also on the keys Z and H), the move counter and the win
// line. The level itself is created through the gameplay manager once the game has started.
// With `dailyDay` (YYYY-MM-DD) it opens that day's daily puzzle instead, made on a worker thread
// while a line shows how far it has got.
void BuildParkingLevelScene(int levelNumber, const std::string& dailyDay = "");

// The parking mode's controller with its scene values (car bodies, the game's `sounds`), under
// `parent` (the gameplay manager's object).
Gameplays::Lotrix::GameplayController_Lotrix* AddParkingController(
    Engine::Transform* parent,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds);

}  // namespace Scenes
