/*
 * Climbs from board to board: a change to the current board is explored, graded by how far its
 * farthest board lies from the exit, reported, then kept or dropped. Both entry points seed a
 * generator, grade a first board and hand over to one shared loop. Car 0 is the player's
 * throughout, so random changes pick from index 1 up. The explorer's last result is shared state:
 * grading reads it, and the next exploration replaces it.
 */
#include "rules/parking/BoardClimber.h"

#include <vector>

#include "rules/parking/BoardFamily.h"
#include "rules/parking/BoardMutations.h"

namespace Gameplays::Lotrix {

// Asks for 3 to 12 cars besides the player's, but each may find no room, so a crowded board ends
// up with fewer.
Map BoardClimber::RandomBoard(std::mt19937_64& random, int32_t row, const Options& options) {
    std::vector<Car> cars;
    cars.emplace_back(static_cast<int32_t>(random() % 3), row, 2, Orientation::Horizontal);
    const int wanted = 3 + static_cast<int>(random() % 10);
    for (int k = 0; k < wanted && static_cast<int>(cars.size()) < options.maxCars; ++k) {
        AddRandomCar(cars, random, options.size);
    }
    return Normalised(Map(options.size, options.size, MakeCars(std::move(cars))));
}

// A kind that can't apply falls through to the last branch: adding to a full board, or removing
// from one of three cars, replaces a car instead. When 40 draws find no fit, the cars stay as they
// were.
Map BoardClimber::Mutate(const Map& board, std::mt19937_64& random, const Options& options) {
    std::vector<Car> cars = *board.cars;
    const int kind = static_cast<int>(random() % 3);
    if (kind == 0 && static_cast<int>(cars.size()) < options.maxCars) {
        AddRandomCar(cars, random, options.size);
    } else if (kind == 1 && cars.size() > 3) {
        // With 5 cars the draw gives 0 to 3, so index 1 to 4 goes and the player's car stays.
        cars.erase(cars.begin() + 1 + static_cast<long>(random() % (cars.size() - 1)));
    } else if (cars.size() > 1) {
        const std::size_t i = 1 + random() % (cars.size() - 1);
        for (int attempt = 0; attempt < 40; ++attempt) {
            const Car car = RandomCar(random, options.size);
            if (AllowedFor(car, cars[0].row) && CarFits(cars, car, i, options.size)) {
                cars[i] = car;
                break;
            }
        }
    }
    return Normalised(Map(options.size, options.size, MakeCars(std::move(cars))));
}

bool EvaluateBoard(ReachableBoards& explorer, const Map& board, std::size_t limit,
                   ClimbedBoard& out) {
    return explorer.Explore(board, limit, ExitRule::Drag) &&
           GradeExplored(explorer, FamilyOf(board), out);
}

// `out` is filled in before the last check, so its contents count only when this returns true.
bool GradeExplored(const ReachableBoards& explorer, const std::string& family, ClimbedBoard& out) {
    if (explorer.Farthest() < 0) {
        return false;
    }
    const auto farthest = static_cast<std::size_t>(explorer.Farthest());
    out.moves = explorer.Distance(farthest);
    if (out.moves < 2) {
        return false;
    }
    out.start = Normalised(explorer.BoardAt(farthest));
    out.reachable = static_cast<int64_t>(explorer.Size());
    out.id = family + "#" + std::to_string(explorer.Canonical());
    // Two moves or more under the drag rule: the exit is shut and the car clear of the edge.
    const Car& player = (*out.start.cars)[0];
    return !out.start.CheckCanWin() && player.column + player.length < out.start.width;
}

bool BoardClimber::Evaluate(const Map& board, const Options& options, ClimbedBoard& out) {
    return EvaluateBoard(explorer_, board, options.limit, out);
}

void BoardClimber::Climb(uint64_t seed, int32_t row, const Options& options,
                         const std::function<bool(const ClimbedBoard&)>& found) {
    std::mt19937_64 random(seed);
    ClimbedBoard current;
    Map board = RandomBoard(random, row, options);
    int attempts = 0;
    while (!Evaluate(board, options, current)) {
        // The 51st failure in a row ends the climb without a call to `found`.
        if (++attempts > 50) {
            return;
        }
        board = RandomBoard(random, row, options);
    }
    ClimbOn(random, board, current, options, found);
}

void BoardClimber::ClimbFrom(uint64_t seed, const Map& board, const Options& options,
                             const std::function<bool(const ClimbedBoard&)>& found) {
    std::mt19937_64 random(seed);
    ClimbedBoard current;
    const Map start = Normalised(board);
    if (Evaluate(start, options, current)) {
        ClimbOn(random, start, current, options, found);
    }
}

void BoardClimber::ClimbOn(std::mt19937_64& random, Map board, ClimbedBoard current,
                           const Options& options,
                           const std::function<bool(const ClimbedBoard&)>& found) {
    if (!found(current)) {
        return;
    }
    for (int step = 0; step < options.steps; ++step) {
        const Map trial = Mutate(board, random, options);
        ClimbedBoard candidate;
        if (!Evaluate(trial, options, candidate)) {
            continue;
        }
        if (!found(candidate)) {
            return;
        }
        // The candidate was reported above even if it is dropped here. With current.moves 20 and
        // slack 2, 18 moves is kept and 17 is not. The climb goes on from the trial itself, not
        // from its farthest board.
        if (candidate.moves + options.slack >= current.moves) {
            board = trial;
            current = candidate;
        }
    }
}

}  // namespace Gameplays::Lotrix
