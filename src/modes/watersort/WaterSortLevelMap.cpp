/*
 * Runs the base win step first, then passes the win to the mode controller if one exists.
 */
#include "modes/watersort/WaterSortLevelMap.h"

#include "modes/watersort/GamePlayController_WaterSort.h"

void WaterSortLevelMap::WinGame() {
    GameplayLevelMapAbstract::WinGame();
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        mode->WinGame();
    }
}
