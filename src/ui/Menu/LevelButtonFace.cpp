/*
 * Chooses a face from the arguments alone.
 */
#include "ui/Menu/LevelButtonFace.h"

namespace MyManager::UI::Menu {

LevelButtonFace LevelButtonFaceOf(int32_t levelIndex, bool available, int32_t highestPackLevelIndex,
                                  int32_t currentLevelIndex) {
    // Tested first, so current level 5 with highest reached 4 still shows Locked.
    if (!available || highestPackLevelIndex < levelIndex) {
        return LevelButtonFace::Locked;
    }
    return levelIndex == currentLevelIndex ? LevelButtonFace::Current : LevelButtonFace::Open;
}

}  // namespace MyManager::UI::Menu
