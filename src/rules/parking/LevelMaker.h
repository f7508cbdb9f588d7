#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "rules/parking/Difficulty.h"
#include "rules/parking/Map.h"
#include "rules/parking/MapSolution.h"

namespace Gameplays::Lotrix {

// A level made on demand: its start board, a shortest solution, and its grade.
struct MadeLevel {
    Map start;
    std::shared_ptr<MapSolution> solution;
    int32_t bestMove = 0;
    int32_t difficulty = 0;
    DifficultyFactors factors;
};

// The optimum a level of difficulty `difficulty` (1 to 10) is made around.
int32_t MovesForDifficulty(int32_t difficulty);

// Makes a fresh 6 x 6 level of about the given difficulty (1 to 10) from `seed` by a short hill
// climb, then proves it: the fewest moves a player needs (the drag out included) must equal the
// solution's length and the exit must be shut at the start. The same seed and difficulty give
// the same level on every machine (the climb is bounded by steps, not by time). `progress`,
// when given, hears the share of the climb done (0 to 1); `cancel` ends it early with nothing.
// Nothing when no board could be proven (not expected in practice). `near`, when given, is a
// board of about that difficulty to climb from (a shipped level, say): the climb then stays
// near it and the hardest levels come in well under a second; the level made is never `near`
// itself nor a board that reaches it.
std::optional<MadeLevel> MakeLevel(uint64_t seed, int32_t difficulty,
                                   const std::function<void(float)>& progress = {},
                                   const std::atomic<bool>* cancel = nullptr,
                                   const Map* near = nullptr);

// The daily puzzle of a date: the same seed for everyone on that day, and a difficulty that
// rises through the week, from 2 on Monday to 8 on Sunday.
uint64_t DailySeed(int32_t year, int32_t month, int32_t day);
int32_t DailyDifficulty(int32_t year, int32_t month, int32_t day);
// Day of the week of a date of the Gregorian calendar, 0 for Monday to 6 for Sunday.
int32_t Weekday(int32_t year, int32_t month, int32_t day);

}  // namespace Gameplays::Lotrix
