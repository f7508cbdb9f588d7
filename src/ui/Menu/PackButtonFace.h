#pragma once

#include <cstdint>
#include <string>

namespace MyManager::UI::Menu {

// What a pack button shows, worked out from the pack's state alone.
struct PackButtonFace {
    int32_t done = 0;           // levels reached past the pack's first, 0 to 30
    float fill = 0.0f;          // done / 30
    std::string progressText;   // "12/30"
    bool showPercent = false;   // a pack in progress shows its percent instead of an icon
    std::string percentText;    // "40%"
    bool unlockedIcon = false;  // the icon, when shown: open (a finished pack) or locked
};

// The face of pack `packIndex`: `available` when its first level is in the game, `unlocked` when
// the player may open it, `highestPackLevelIndex` the highest level index reached in it.
PackButtonFace PackButtonFaceOf(int32_t packIndex, bool available, bool unlocked,
                                int32_t highestPackLevelIndex);

}  // namespace MyManager::UI::Menu
