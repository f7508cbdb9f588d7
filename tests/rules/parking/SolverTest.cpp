#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "BoardFixtures.h"
#include "rules/parking/CompactBoard.h"
#include "rules/parking/MapSolution.h"
#include "rules/parking/ParkingSolver.h"

namespace {

using namespace LotrixTest;
using Gameplays::Lotrix::FindSolutionBFS;
using Gameplays::Lotrix::FindSolutionBFSStraight;
using Gameplays::Lotrix::MapSolution;
using Gameplays::Lotrix::ParkingSolver;

// Same move count and, step by step, the same board made by the same car.
void ExpectSameSolution(const MapSolution* fast, const MapSolution* plain, const Map& start) {
    ASSERT_EQ(fast == nullptr, plain == nullptr);
    if (!fast) {
        return;
    }
    ASSERT_EQ(fast->MoveCount, plain->MoveCount);
    ASSERT_EQ(fast->Moves.size(), plain->Moves.size());
    EXPECT_EQ(fast->Moves.size(), static_cast<std::size_t>(fast->MoveCount) + 1);
    EXPECT_EQ(fast->Moves[0].cars, start.cars) << "the first board is the start board itself";
    for (std::size_t k = 0; k < fast->Moves.size(); ++k) {
        const Map& a = fast->Moves[k];
        const Map& b = plain->Moves[k];
        ASSERT_TRUE(a.Equals(b)) << "step " << k;
        EXPECT_EQ(a.highlightIndex, b.highlightIndex) << "step " << k;
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
    }
}

// Each board of a solution is a successor of the one before it.
void ExpectLegalSteps(const MapSolution& solution) {
    for (std::size_t k = 1; k < solution.Moves.size(); ++k) {
        bool found = false;
        for (const Map& next : solution.Moves[k - 1].GetLegalMoves()) {
            found = found || next.Equals(solution.Moves[k]);
        }
        ASSERT_TRUE(found) << "step " << k << " is not one slide";
    }
    EXPECT_TRUE(solution.Moves.back().IsAtExit());
}

TEST(SolverTest, EdgeCases) {
    struct Case {
        const char* name;
        Map start;
        int moves;  // -1: no way out
    };
    const std::vector<Case> cases = {
        {"one slide out", Board(6, 6, {H(0, 2), V(0, 3)}), 1},
        {"already at the exit", Board(6, 6, {H(5, 2), V(2, 0)}), 0},
        {"driven past the exit", Board(6, 6, {H(7, 2)}), 0},
        // On the edge column the player's car must first go left, then slide out.
        {"edge column", Board(6, 6, {H(4, 2)}), 2},
        {"edge column, pinned", Board(6, 6, {H(4, 2), V(3, 1, 3), V(3, 4, 2)}), -1},
        {"wall in the row", Board(6, 6, {H(0, 2), V(4, 0, 3), V(4, 3, 3)}), -1},
        {"two cars to clear", Board(6, 6, {H(0, 2), V(3, 2, 3), H(3, 5, 3)}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t fastExplored = 0;
        std::size_t plainExplored = 0;
        ParkingSolver solver;
        const auto fast = solver.Solve(c.start);
        fastExplored = fast.explored;
        const auto plain = FindSolutionBFSStraight(c.start, &plainExplored);
        ExpectSameSolution(fast.solution.get(), plain.get(), c.start);
        ASSERT_EQ(plain ? plain->MoveCount : -1, c.moves);
        if (plain) {
            ExpectLegalSteps(*plain);
        } else {
            EXPECT_EQ(fastExplored, plainExplored) << "both searches visit the whole component";
        }
        EXPECT_EQ(FindSolutionBFS(c.start) != nullptr, c.moves >= 0);
    }
}

TEST(SolverTest, EdgeColumnSolutionMovesLeftBeforeTheLastSlide) {
    const auto solution = FindSolutionBFS(Board(6, 6, {H(4, 2)}));
    ASSERT_TRUE(solution);
    ASSERT_EQ(solution->Moves.size(), 3u);
    EXPECT_EQ(solution->Moves[1].cars->at(0), H(0, 2)) << "the farthest left slide comes first";
    EXPECT_EQ(solution->Moves[2].cars->at(0), H(5, 2));
    EXPECT_EQ(solution->Moves[2].highlightIndex, 0);
}

// The fast solver against the plain search on thousands of random boards: the very same
// boards in the same order, and the same visited count where there is no way out.
TEST(SolverTest, FastSolverMatchesThePlainSearchOnRandomBoards) {
    std::mt19937 random(20261223);
    ParkingSolver solver;
    int compared = 0;
    int unsolvable = 0;
    int longest = 0;
    for (int round = 0; compared < 2000 && round < 20000; ++round) {
        // Small boards, or crowded larger ones: both keep the components small.
        const int32_t width = 3 + static_cast<int32_t>(random() % 4);
        const int32_t height = 3 + static_cast<int32_t>(random() % 4);
        const int cells = width * height;
        const int carsWanted =
            (cells >= 25 ? cells / 4 : 2) + static_cast<int>(random() % (cells / 5 + 1));
        const Map start = RandomBoard(random, width, height, carsWanted);
        const auto fast = solver.Solve(start);
        if (fast.explored > 400) {
            continue;  // keeps the plain search quick in the sanitised build
        }
        // The count alone comes from a search that stops earlier; it must agree.
        const std::optional<int32_t> moves = solver.SolveMoves(start);
        EXPECT_EQ(moves.value_or(-1), fast.solution ? fast.solution->MoveCount : -1);
        std::size_t plainExplored = 0;
        const auto plain = FindSolutionBFSStraight(start, &plainExplored);
        ExpectSameSolution(fast.solution.get(), plain.get(), start);
        if (::testing::Test::HasFatalFailure()) {
            FAIL() << "round " << round;
        }
        if (!plain) {
            EXPECT_EQ(fast.explored, plainExplored);
            ++unsolvable;
        } else {
            longest = std::max(longest, plain->MoveCount);
        }
        ++compared;
    }
    EXPECT_EQ(compared, 2000);
    EXPECT_GT(unsolvable, 50) << "the sample must hold boards with no way out";
    EXPECT_GT(longest, 6) << "and some long solutions";
}

// One solver gives every board the answer a fresh one gives, whatever it solved before: its
// visited table is reused from search to search. Crowded 8 x 8 boards, whose keys are too long
// to carry the search's tag, are mixed with 6 x 6 ones whose keys carry it.
TEST(SolverTest, AnswersDoNotDependOnTheBoardsSolvedBefore) {
    std::mt19937 random(20261224);
    std::vector<Map> boards;
    int longKeys = 0;
    for (int round = 0; boards.size() < 45 && round < 5000; ++round) {
        const bool crowded = boards.size() % 3 == 0;
        const Map start = crowded ? RandomBoard(random, 8, 8, 20)
                                  : RandomBoard(random, 6, 6, 8 + static_cast<int>(random() % 5));
        Gameplays::Lotrix::CompactBoard packed;
        ParkingSolver sizing;
        sizing.SetStateBudget(5000);
        if (!packed.Prepare(start) || sizing.Solve(start).exhausted) {
            continue;
        }
        longKeys += packed.KeyBits() > 48 ? 1 : 0;
        boards.push_back(start);
    }
    ASSERT_EQ(boards.size(), 45u);
    ASSERT_GE(longKeys, 10) << "the sample must hold boards with untagged keys";
    ParkingSolver reused;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t b = 0; b < boards.size(); ++b) {
            SCOPED_TRACE("pass " + std::to_string(pass) + ", board " + std::to_string(b));
            ParkingSolver fresh;
            const auto expected = fresh.Solve(boards[b]);
            const auto got = reused.Solve(boards[b]);
            EXPECT_EQ(got.explored, expected.explored);
            ExpectSameSolution(got.solution.get(), expected.solution.get(), boards[b]);
            std::size_t freshExplored = 0;
            std::size_t reusedExplored = 0;
            EXPECT_EQ(reused.SolveMoves(boards[b], &reusedExplored),
                      fresh.SolveMoves(boards[b], &freshExplored));
            EXPECT_EQ(reusedExplored, freshExplored);
        }
    }
}

// A state budget stops a solve that would touch more boards, and changes nothing for a solve
// that fits: the packed search (6 x 6) and the plain one (9 wide) alike.
TEST(SolverTest, AStateBudgetStopsLongSearchesAndKeepsEveryAnswerWithinIt) {
    const std::vector<Map> boards = {
        Board(6, 6, {H(0, 2), V(2, 1, 3), V(3, 0), H(4, 0), V(5, 1, 3), H(0, 4, 3), V(3, 4)}),
        Board(9, 6, {H(0, 2), V(2, 1, 3), V(3, 0), H(4, 0), V(7, 2)}),
        Board(6, 6, {H(0, 2), V(4, 0, 3), V(4, 3, 3), H(0, 0), V(1, 3, 3)}),  // no way out
    };
    ParkingSolver solver;
    for (std::size_t b = 0; b < boards.size(); ++b) {
        SCOPED_TRACE("board " + std::to_string(b));
        solver.SetStateBudget(0);
        const auto free = solver.Solve(boards[b]);
        ASSERT_FALSE(free.exhausted);
        ASSERT_GT(free.explored, 4u);

        solver.SetStateBudget(free.explored);
        const auto fits = solver.Solve(boards[b]);
        EXPECT_FALSE(fits.exhausted);
        EXPECT_FALSE(solver.Exhausted());
        ExpectSameSolution(fits.solution.get(), free.solution.get(), boards[b]);
        EXPECT_EQ(solver.SolveMoves(boards[b]),
                  free.solution ? std::optional(free.solution->MoveCount) : std::nullopt);

        solver.SetStateBudget(free.explored / 2);
        const auto cut = solver.Solve(boards[b]);
        EXPECT_TRUE(cut.exhausted);
        EXPECT_TRUE(solver.Exhausted());
        EXPECT_FALSE(cut.solution);
        // The count alone may need fewer boards (it stops earlier, and a board that can never
        // get out may be shown so without a search): it keeps its answer or says it gave up.
        const auto moves = solver.SolveMoves(boards[b]);
        if (solver.Exhausted()) {
            EXPECT_FALSE(moves);
        } else {
            EXPECT_EQ(moves,
                      free.solution ? std::optional(free.solution->MoveCount) : std::nullopt);
        }
    }
}

}  // namespace
