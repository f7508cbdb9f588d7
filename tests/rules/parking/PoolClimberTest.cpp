#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "rules/parking/BoardFamily.h"
#include "rules/parking/BoardMutations.h"
#include "rules/parking/ParkingSolver.h"
#include "rules/parking/PoolClimber.h"

namespace {

using namespace Gameplays::Lotrix;

Map Board(int32_t size, std::vector<Car> cars) {
    return Map(size, size, MakeCars(std::move(cars)));
}

// Every change keeps a board the game can play: cars on the lot and apart, the player's car a
// horizontal car of two cells, and no horizontal car across the player's row.
TEST(BoardMutationsTest, EveryChangeKeepsAPlayableBoard) {
    const Map start =
        Board(7, {Car(1, 1, 2, Orientation::Horizontal), Car(3, 0, 3, Orientation::Vertical),
                  Car(0, 4, 3, Orientation::Horizontal), Car(5, 2, 2, Orientation::Vertical)});
    const BoardChange changes[] = {BoardChange::AddCar,     BoardChange::RemoveCar,
                                   BoardChange::ReplaceCar, BoardChange::ShiftCar,
                                   BoardChange::ResizeCar,  BoardChange::MovePlayerRow};
    for (const BoardChange change : changes) {
        SCOPED_TRACE(static_cast<int>(change));
        std::mt19937_64 random(3);
        int made = 0;
        for (int trial = 0; trial < 200; ++trial) {
            std::vector<Car> cars = *start.cars;
            if (!ChangeBoard(cars, change, random, 7, 15)) {
                EXPECT_EQ(cars, *start.cars) << "a change that fails leaves the board as it was";
                continue;
            }
            ++made;
            const Map changed = Board(7, cars);
            ASSERT_TRUE(changed.TestMap());
            const Car& player = cars[0];
            EXPECT_TRUE(player.IsHorizontal() && player.length == 2);
            for (std::size_t i = 1; i < cars.size(); ++i) {
                EXPECT_FALSE(cars[i].IsHorizontal() && cars[i].row == player.row);
            }
            EXPECT_GE(cars.size(), 3u);
        }
        EXPECT_GT(made, 0) << "the change could be made on this board";
    }
    // Random changes of one to three moves keep the lot and a playable board.
    std::mt19937_64 random(5);
    for (int trial = 0; trial < 50; ++trial) {
        const Map changed = MutateBoard(start, random, 15);
        ASSERT_TRUE(changed.TestMap());
        EXPECT_EQ(changed.width, 7);
        EXPECT_EQ(changed.height, 7);
    }
}

// The pool climb gives the same sets whether its candidates are graded on one thread or on
// several, and every set it keeps needs as many moves as it says (by the game's drag rule) and
// starts with the exit shut.
TEST(PoolClimberTest, SameSetsOnAnyThreadsAndEachOneProven) {
    PoolClimber::Options options;
    options.islands = 3;
    options.poolSize = 4;
    options.batch = 6;
    options.keepFrom = 8;
    options.limit = 20000;
    options.patience = 3;
    const ParallelFor serial = [](std::size_t count, const std::function<void(std::size_t)>& task) {
        for (std::size_t k = 0; k < count; ++k) {
            task(k);
        }
    };
    const ParallelFor threaded = [](std::size_t count,
                                    const std::function<void(std::size_t)>& task) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t) {
            threads.emplace_back([&, t] {
                for (std::size_t k = static_cast<std::size_t>(t); k < count; k += 3) {
                    task(k);
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    };
    const auto climb = [&](const ParallelFor& parallel) {
        PoolClimber climber(options);
        climber.Start(42, parallel);
        for (int round = 0; round < 8; ++round) {
            climber.Round(parallel);
        }
        return climber;
    };
    const PoolClimber one = climb(serial);
    const PoolClimber many = climb(threaded);
    ASSERT_FALSE(one.Archive().empty());
    EXPECT_EQ(one.Best(), many.Best());
    ASSERT_EQ(one.Archive().size(), many.Archive().size());
    ParkingSolver solver;
    int32_t longest = 0;
    for (auto a = one.Archive().begin(), b = many.Archive().begin(); a != one.Archive().end();
         ++a, ++b) {
        EXPECT_EQ(a->first, b->first);
        EXPECT_TRUE(a->second.start.Equals(b->second.start));
        const ClimbedBoard& board = a->second;
        EXPECT_GE(board.moves, options.keepFrom);
        EXPECT_EQ(solver.SolveMoves(board.start, nullptr, ExitRule::Drag), board.moves);
        EXPECT_FALSE(board.start.CheckCanWin());
        longest = std::max(longest, board.moves);
    }
    EXPECT_EQ(longest, one.Best());
}

}  // namespace
