#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "rules/parking/Map.h"
#include "rules/parking/ReachableBoards.h"

namespace Gameplays::Lotrix {

// A start board found by a climb: the farthest board of its set of mutually reachable boards.
struct ClimbedBoard {
    Map start;              // normalised (cars after the player's sorted)
    int32_t moves = 0;      // the fewest moves a player needs, the drag out included
    int64_t reachable = 0;  // boards of its set
    std::string id;         // family and smallest key: one id per set of boards
};

// Grades `board` by the drag rule of the game: the farthest board of its set of mutually
// reachable boards becomes `out`. False when the set is too large for `limit`, has no way out,
// or its farthest board is less than two moves from the exit or has the player's car against
// the right edge.
bool EvaluateBoard(ReachableBoards& explorer, const Map& board, std::size_t limit,
                   ClimbedBoard& out);
// The same for a set the explorer has just explored (by the drag rule) from a board of `family`.
bool GradeExplored(const ReachableBoards& explorer, const std::string& family, ClimbedBoard& out);

// Makes hard start boards by hill climbing: a random board, then small changes (add, remove or
// move a car), each kept when the farthest board of the new set is at least as far from the
// exit. Distances follow the game's drag rule, so no start board it offers lets the player's
// car drive out at once or touches the right edge. The same seed gives the same climb.
class BoardClimber {
  public:
    struct Options {
        int32_t size = 6;            // the board is size x size
        int steps = 250;             // changes tried per climb
        std::size_t limit = 200000;  // largest set of boards explored per candidate
        int maxCars = 15;            // the player's car included
        // A change is kept when it costs at most this many moves: a little slack lets a climb
        // wander along a ridge of long boards instead of stopping at the first top.
        int slack = 0;
    };

    // One climb with the player's car on `row`. `found` gets the start board of every set the
    // climb explores (at least two moves from the exit); it returns false to end the climb.
    void Climb(uint64_t seed, int32_t row, const Options& options,
               const std::function<bool(const ClimbedBoard&)>& found);
    // The same from a given board (of size options.size) instead of a random one.
    void ClimbFrom(uint64_t seed, const Map& board, const Options& options,
                   const std::function<bool(const ClimbedBoard&)>& found);

  private:
    void ClimbOn(std::mt19937_64& random, Map board, ClimbedBoard current, const Options& options,
                 const std::function<bool(const ClimbedBoard&)>& found);
    bool Evaluate(const Map& board, const Options& options, ClimbedBoard& out);
    Map RandomBoard(std::mt19937_64& random, int32_t row, const Options& options);
    Map Mutate(const Map& board, std::mt19937_64& random, const Options& options);

    ReachableBoards explorer_;
};

}  // namespace Gameplays::Lotrix
