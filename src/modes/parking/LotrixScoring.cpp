/*
 * Rates a parking win from its move count and tells what that rating pays in coins.
 */
#include "modes/parking/LotrixScoring.h"

namespace Gameplays::Lotrix::LotrixScoring {

int32_t StarsForMoves(int32_t moves, int32_t bestMove, int32_t star1, int32_t star2) {
    if (moves <= bestMove) {
        return 3;
    }
    if (moves <= star1) {
        return 2;
    }
    if (moves <= star2) {
        return 1;
    }
    return 0;
}

int32_t CoinPerGameForWin(int32_t stars, bool isReplay, int32_t savedStar) {
    // For example, a replay saved at 2 stars still pays 50, one saved at 3 pays 0.
    return stars == 3 && (!isReplay || savedStar <= 2) ? kPerfectWinCoins : 0;
}

}  // namespace Gameplays::Lotrix::LotrixScoring
