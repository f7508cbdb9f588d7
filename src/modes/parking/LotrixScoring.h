#pragma once

#include <cstdint>

// The parking mode's rules for paying a win, as plain functions.
namespace Gameplays::Lotrix::LotrixScoring {

// Levels per pack.
inline constexpr int32_t kPackSize = 30;
// Coins a perfect first win (or a perfect replay of a level never perfected) pays.
inline constexpr int32_t kPerfectWinCoins = 50;

// Stars for winning in `moves` moves: 3 up to bestMove, 2 up to star1, 1 up to star2, else 0.
int32_t StarsForMoves(int32_t moves, int32_t bestMove, int32_t star1, int32_t star2);
// The level's coin amount for a win: 50 for 3 stars on a first win, or on a replay of a level
// whose saved star count is 2 or less; 0 otherwise.
int32_t CoinPerGameForWin(int32_t stars, bool isReplay, int32_t savedStar);

}  // namespace Gameplays::Lotrix::LotrixScoring
