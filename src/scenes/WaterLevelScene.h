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

// Build index of the scene that opens straight into one water-sort level.
inline constexpr int kWaterLevelSceneIndex = 3;

// The designer's and tester's shortcut "--mode water --level N": the play field of water-sort
// level `levelNumber` (1-based; 0 for the player's next level), its camera, and the controls:
// undo (also Z), the extra tube (T), restart (R), the colour-blind symbols (C), the win line with
// a Next button, and the notice for a position that can no longer be won, with Undo and
// Restart. The level is created through the gameplay manager once the game has started; a level
// file that cannot be read is named on the screen and nothing opens.
void BuildWaterLevelScene(int levelNumber);

// The water-sort mode's controller with its scene values, under `parent` (the gameplay
// manager's object).
GamePlayController_WaterSort* AddWaterSortController(
    Engine::Transform* parent,
    std::shared_ptr<const MyManager::GameElement::Audio::AudioAsset> sounds);

}  // namespace Scenes
