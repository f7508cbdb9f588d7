#pragma once

#include <cstdint>

namespace MyManager::UI::Menu {

// The three faces of a level button.
enum class LevelButtonFace { Locked, Open, Current };

// A level is open once it is in the game and the player has reached it in its pack; the open
// level the player plays next shows the current face.
LevelButtonFace LevelButtonFaceOf(int32_t levelIndex, bool available, int32_t highestPackLevelIndex,
                                  int32_t currentLevelIndex);

}  // namespace MyManager::UI::Menu
