#pragma once

namespace Scenes {

// Build index of the scene that opens straight into one parking level.
inline constexpr int kParkingLevelSceneIndex = 2;

// The designer's and tester's shortcut: a scene holding only the play field of parking level
// `levelNumber` (1-based), its camera, the pointer relay and touch gestures, the undo and hint
// controls (also on the keys Z and H), the move counter and the win line.
void BuildParkingLevelScene(int levelNumber);

}  // namespace Scenes
