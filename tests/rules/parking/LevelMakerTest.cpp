/*
 * Checks the daily calendar, the level maker, the difficulty score and the drag rule for leaving
 * the lot. Levels from MakeLevel go back through a separate ParkingSolver, which must reach the
 * same best under ExitRule::Drag. For difficulty, a solved board is measured into
 * DifficultyFactors, and DifficultyScore turns those into one number. The last test plays solver
 * and ReachableBoards against each other on random boards drawn from a fixed seed, so a failure
 * can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "BoardFixtures.h"
#include "rules/parking/Difficulty.h"
#include "rules/parking/LevelMaker.h"
#include "rules/parking/ParkingSolver.h"
#include "rules/parking/ReachableBoards.h"

namespace {

using namespace LotrixTest;
using namespace Gameplays::Lotrix;

TEST(DailyPuzzleTest, CalendarAndWeek) {
    struct Case {
        int year, month, day, weekday;
    };
    // Weekdays count from Monday as 0 to Sunday as 6: 1970-01-01 was a Thursday, hence 3. The year
    // 2000 has a February 29 because it divides by 400; 2100 has none, so its March 1 directly
    // follows February 28.
    const std::vector<Case> cases = {
        {1970, 1, 1, 3},   {2000, 2, 29, 1},  {2024, 3, 4, 0},
        {2026, 12, 24, 3}, {2026, 12, 27, 6}, {2100, 3, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Weekday(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month;
    }
    // Monday 2026-12-21 to Sunday 2026-12-27: a new board each day, harder each day.
    for (int day = 21; day < 27; ++day) {
        // Only neighbouring days are compared, so this does not show that all seven seeds differ.
        EXPECT_NE(DailySeed(2026, 12, day), DailySeed(2026, 12, day + 1));
        EXPECT_EQ(DailyDifficulty(2026, 12, day + 1), DailyDifficulty(2026, 12, day) + 1);
    }
    // Anchors the chain above: Monday is 2, so one more each day makes Sunday 8. The loop alone
    // would accept any starting value.
    EXPECT_EQ(DailyDifficulty(2026, 12, 21), 2);
}

// A made level is the same for the same seed and proven: its best is the fewest moves a player
// needs under the drag rule, and the exit is shut at the start.
TEST(LevelMakerTest, SameSeedSameProvenLevel) {
    for (const int32_t difficulty : {2, 4}) {
        SCOPED_TRACE(difficulty);
        const auto first = MakeLevel(11, difficulty);
        const auto again = MakeLevel(11, difficulty);
        const auto other = MakeLevel(12, difficulty);
        ASSERT_TRUE(first && again && other);
        EXPECT_TRUE(first->start.Equals(again->start));
        EXPECT_FALSE(first->start.Equals(other->start));
        ParkingSolver solver;
        // The solver recounts from the start board, so a wrong bestMove cannot pass by merely
        // agreeing with the level's own solution.
        EXPECT_EQ(solver.SolveMoves(first->start, nullptr, ExitRule::Drag), first->bestMove);
        EXPECT_EQ(first->solution->MoveCount, first->bestMove);
        EXPECT_FALSE(first->start.CheckCanWin());
        // The difficulty is tied to the measured factors here, not to the 2 or 4 that was asked
        // for.
        EXPECT_EQ(first->difficulty, DifficultyScore(first->factors));
    }
}

TEST(LevelMakerTest, ANearBoardGivesAnotherBoardOfAboutItsLength) {
    const auto near = MakeLevel(5, 4);
    ASSERT_TRUE(near);
    // The near board is passed by pointer, so it has to stay alive for the whole call.
    const auto made = MakeLevel(6, 4, {}, nullptr, &near->start);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->start.Equals(near->start));
    EXPECT_LE(std::abs(made->bestMove - near->bestMove), 1);
    // The flag is already set when the call begins, so the result does not hang on thread timing.
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(MakeLevel(6, 9, {}, &cancel)) << "a cancelled climb makes nothing";
}

// Near a board of a 7 x 7 lot (the later packs' lot) the level made keeps that lot, and is proven
// as every made level is.
TEST(LevelMakerTest, ANearBoardKeepsItsLot) {
    // Car 0 is the player's, on columns 1 and 2 of row 0. The upright cars on columns 3 and 6 also
    // cover row 0, so the exit starts shut.
    const Map near(
        7, 7,
        MakeCars({Car(1, 0, 2, Orientation::Horizontal), Car(0, 2, 2, Orientation::Horizontal),
                  Car(5, 3, 2, Orientation::Horizontal), Car(1, 5, 3, Orientation::Horizontal),
                  Car(0, 3, 2, Orientation::Vertical), Car(0, 5, 2, Orientation::Vertical),
                  Car(1, 3, 2, Orientation::Vertical), Car(2, 1, 2, Orientation::Vertical),
                  Car(2, 3, 2, Orientation::Vertical), Car(3, 0, 3, Orientation::Vertical),
                  Car(3, 3, 2, Orientation::Vertical), Car(4, 1, 2, Orientation::Vertical),
                  Car(4, 3, 3, Orientation::Vertical), Car(5, 5, 2, Orientation::Vertical),
                  Car(6, 0, 2, Orientation::Vertical)}));
    const auto made = MakeLevel(3, 7, {}, nullptr, &near);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->start.width, 7);
    EXPECT_EQ(made->start.height, 7);
    EXPECT_TRUE(made->start.TestMap());
    ParkingSolver solver;
    EXPECT_EQ(solver.SolveMoves(made->start, nullptr, ExitRule::Drag), made->bestMove);
    // Integer division makes the tolerance 3: with 34 taken as the near board's length, 31 to 37
    // moves pass.
    EXPECT_LE(std::abs(made->bestMove - 34), 34 / 10)
        << "within a tenth of the board it was made near";
    EXPECT_FALSE(made->start.CheckCanWin());
}

TEST(DifficultyTest, ScoreRisesWithEachFactorAndStaysInRange) {
    DifficultyFactors easy;
    easy.moves = 2;
    easy.carsToMove = 1;
    easy.startSlides = 4;
    easy.greedyShare = 1.0;
    EXPECT_EQ(DifficultyScore(easy), 1);
    // The copy keeps startSlides at 4, so deadEnds = 4 below makes the count of dead ends as large
    // as that of start slides.
    DifficultyFactors hard = easy;
    hard.moves = 80;
    hard.carsToMove = 20;
    hard.deadEnds = 4;
    hard.greedyShare = 0.0;
    EXPECT_EQ(DifficultyScore(hard), 10);
    // Changes one factor of a 30-move board and compares scores before and after. An equal score
    // passes; only a drop fails.
    const auto raised = [&](auto change) {
        DifficultyFactors f = easy;
        f.moves = 30;
        const int32_t before = DifficultyScore(f);
        change(f);
        return DifficultyScore(f) >= before;
    };
    EXPECT_TRUE(raised([](DifficultyFactors& f) { f.moves = 45; }));
    EXPECT_TRUE(raised([](DifficultyFactors& f) { f.carsToMove = 12; }));
    EXPECT_TRUE(raised([](DifficultyFactors& f) { f.deadEnds = 4; }));
    EXPECT_TRUE(raised([](DifficultyFactors& f) { f.greedyShare = 0.0; }));
}

// The upright car covers rows 2 to 4 of column 3 and can clear row 2 only by dropping to row 3,
// which needs the cell at row 5. So the long car first slides left to column 0, then the upright
// car drops, then the player's car leaves.
TEST(DifficultyTest, MeasuresTheStartBoard) {
    // Two cars in the way, each one slide off the row: three moves, three cars moved.
    const Map start = Board(6, 6, {H(0, 2), V(3, 2, 3), H(3, 5, 3)});
    ParkingSolver solver;
    const auto solution = solver.Solve(start).solution;
    ASSERT_TRUE(solution);
    ReachableBoards explorer;
    DifficultyFactors factors;
    ASSERT_TRUE(MeasureDifficulty(start, *solution, explorer, 100000, factors));
    EXPECT_EQ(factors.moves, 3);
    EXPECT_EQ(factors.carsToMove, 3);
    EXPECT_GT(factors.startSlides, 0);
    EXPECT_LT(factors.deadEnds, factors.startSlides);
    EXPECT_DOUBLE_EQ(factors.greedyShare, 1.0) << "clearing the row is what a greedy eye does";
    // The explorer still holds the boards of the measurement, so its size can be checked against
    // the factor.
    EXPECT_EQ(factors.reachable, static_cast<int64_t>(explorer.Size()));
}

// The drag rule differs from the slide rule only where the player's car can already drive out,
// and the reachable boards agree with the solver on every board's distance.
TEST(DragRuleTest, AgreesWithTheSlideRuleExceptWhereTheExitIsOpen) {
    ParkingSolver solver;
    // The car already covers columns 4 and 5. A drag takes it straight out, while the slide rule
    // makes it go left and come back, which costs two moves.
    EXPECT_EQ(solver.SolveMoves(Board(6, 6, {H(4, 2)}), nullptr, ExitRule::Drag), 1);
    EXPECT_EQ(solver.SolveMoves(Board(6, 6, {H(4, 2)})), 2);
    EXPECT_EQ(
        solver.SolveMoves(Board(6, 6, {H(4, 2), V(3, 1, 3), V(3, 4, 2)}), nullptr, ExitRule::Drag),
        1)
        << "pinned on the edge column, yet one drag takes it out";
    std::mt19937 random(77);
    ReachableBoards explorer;
    int compared = 0;
    for (int round = 0; round < 3000 && compared < 300; ++round) {
        const Map start = RandomBoard(random, 6, 6, 6 + static_cast<int>(random() % 8));
        // Boards the explorer does not finish are skipped and not counted, as their distances
        // could not be compared.
        if (!explorer.Explore(start, 20000, ExitRule::Drag)) {
            continue;
        }
        const auto drag = solver.SolveMoves(start, nullptr, ExitRule::Drag);
        const auto slide = solver.SolveMoves(start);
        // Board 0 is the start. The solver's empty result and the explorer's negative distance
        // both become -1, so boards with no way out are compared too.
        EXPECT_EQ(drag.value_or(-1), explorer.Distance(0) < 0 ? -1 : explorer.Distance(0));
        // With the exit open the rules may differ, as in the 1 against 2 moves above, so equality
        // is asked only when it is shut.
        if (!start.CheckCanWin()) {
            EXPECT_EQ(drag, slide);
        }
        ++compared;
    }
    // Fails if 3000 rounds yield too few usable boards, so the test cannot pass on a handful of
    // comparisons.
    EXPECT_EQ(compared, 300);
}

}  // namespace
