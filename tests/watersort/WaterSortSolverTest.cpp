/*
 * Holds the solver's answers against a slow breadth-first search on random small deals, then pins
 * down single cases by hand. Returned pours are replayed with CanPour, PourInto and IsWon, so a
 * path counts when the rules accept every pour and the last position is won. The win is tested
 * after a pour and not before, so a deal that starts sorted still needs one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rules/watersort/TubeRules.h"
#include "rules/watersort/WaterSortSolver.h"

namespace {

using namespace WaterSort;
using Position = std::vector<TubeContents>;

// The plain search the fast solver must agree with: breadth first over whole positions with the
// game's own pour rules, tube order ignored, the win test after each pour.
std::optional<int32_t> PlainFewestPours(const Position& start, int32_t capacity) {
    // Two positions that differ only in tube order get the same key in `seen`; the queue keeps
    // them unsorted.
    const auto canonical = [](Position p) {
        std::sort(p.begin(), p.end());
        return p;
    };
    std::set<Position> seen{canonical(start)};
    std::deque<std::pair<Position, int32_t>> queue{{start, 0}};
    // Positions leave the queue in rising depth, so the first winning pour found gives the fewest.
    // The start itself is not tested, so an answer is at least 1.
    while (!queue.empty()) {
        auto [position, depth] = queue.front();
        queue.pop_front();
        for (std::size_t i = 0; i < position.size(); ++i) {
            for (std::size_t j = 0; j < position.size(); ++j) {
                if (i == j || !CanPour(position[i], position[j], capacity)) {
                    continue;
                }
                Position next = position;
                PourInto(next[i], next[j], capacity);
                if (IsWon(next, capacity)) {
                    return depth + 1;
                }
                // The key is built before `next` is moved away. A position seen before is not
                // queued again, which keeps the search finite.
                if (seen.insert(canonical(next)).second) {
                    queue.emplace_back(std::move(next), depth + 1);
                }
            }
        }
    }
    return std::nullopt;
}

// Replays the pours on its own copy and stops at the first one the rules refuse. An empty path
// fails even on a sorted start.
bool PathWins(Position position, const std::vector<Pour>& path, int32_t capacity) {
    for (const Pour& pour : path) {
        if (!CanPour(position[pour.from], position[pour.to], capacity)) {
            return false;
        }
        PourInto(position[pour.from], position[pour.to], capacity);
    }
    return !path.empty() && IsWon(position, capacity);
}

TEST(WaterSortSolverTest, SmallDealsMatchThePlainSearch) {
    // Random deals of 2 to 4 colours (capacity 3 and 4, one or two empty tubes): fewest pours,
    // solvability in both searches, and the returned sequences.
    std::mt19937 random(7);
    // One solver serves all rounds, so state left over from one deal that changed the next would
    // show as a mismatch.
    WaterSortSolver solver;
    int unsolvable = 0;
    for (int round = 0; round < 120; ++round) {
        // The three settings repeat every six rounds, giving 20 deals of each of six shapes. Round
        // 4, for example, has capacity 3, three colours and two empty tubes.
        const int32_t capacity = 3 + round % 2;
        const int colours = 2 + round % 3;
        const int empty = 1 + (round / 3) % 2;
        std::vector<int32_t> units;
        for (int c = 0; c < colours; ++c) {
            units.insert(units.end(), capacity, c * 3);  // ids need not be contiguous
        }
        std::shuffle(units.begin(), units.end(), random);
        Position deal;
        for (int t = 0; t < colours; ++t) {
            // With capacity 4, tube 1 takes units 4 to 7, so every coloured tube starts full.
            deal.emplace_back(units.begin() + t * capacity, units.begin() + (t + 1) * capacity);
        }
        deal.resize(deal.size() + empty);
        SCOPED_TRACE("round " + std::to_string(round));
        const std::optional<int32_t> plain = PlainFewestPours(deal, capacity);
        const WaterSolveResult fewest =
            solver.Solve(deal, capacity, WaterSearch::MinimumPours, true);
        const WaterSolveResult any = solver.Solve(deal, capacity, WaterSearch::AnyWin, true);
        EXPECT_EQ(fewest.minPours, plain);
        EXPECT_EQ(fewest.solvable, plain.has_value());
        EXPECT_EQ(any.solvable, plain.has_value());
        // An any-win path need not be the shortest, so no minimum may be reported with it.
        EXPECT_FALSE(any.minPours);
        if (plain) {
            EXPECT_EQ(static_cast<int32_t>(fewest.path.size()), *plain);
            EXPECT_TRUE(PathWins(deal, fewest.path, capacity));
            EXPECT_TRUE(PathWins(deal, any.path, capacity));
        } else {
            ++unsolvable;
            // Every reachable position was seen, whichever search ran.
            EXPECT_EQ(fewest.explored, any.explored);
        }
    }
    EXPECT_GT(unsolvable, 0);  // the table holds unwinnable deals too
}

TEST(WaterSortSolverTest, EdgeDeals) {
    struct Case {
        std::string name;
        Position tubes;
        bool solvable;
        std::optional<int32_t> minPours;
    };
    // With the last unit on top, four pours win the third case: the 1s of tube 0 into tube 4, the
    // 1 of tube 1 after them, the 2s of tube 1 onto tube 2, and the 0 of tube 0 onto tube 3.
    const std::vector<Case> cases = {
        // The win test runs after a pour: a sorted start needs one pour into an empty tube.
        {"sorted with an empty tube", {{0, 0, 0, 0}, {1, 1, 1, 1}, {}}, true, 1},
        {"sorted without room", {{0, 0, 0, 0}, {1, 1, 1, 1}}, false, std::nullopt},
        {"run partly moves", {{0, 1, 1, 1}, {2, 2, 1}, {2, 2}, {0, 0, 0}, {}}, true, 4},
        {"no move at all", {{0, 1, 0, 1}, {1, 0, 1, 0}}, false, std::nullopt},
        {"only empty tubes", {{}, {}}, false, std::nullopt},
    };
    WaterSortSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WaterSolveResult r = solver.Solve(c.tubes, 4, WaterSearch::MinimumPours, true);
        EXPECT_EQ(r.solvable, c.solvable);
        EXPECT_EQ(r.minPours, c.minPours);
        if (c.solvable) {
            EXPECT_TRUE(PathWins(c.tubes, r.path, 4));
        }
    }
}

TEST(WaterSortSolverTest, StateLimitFallsBackToTheDecision) {
    const Position deal = {{0, 1, 2, 0}, {1, 2, 0, 1}, {2, 0, 1, 2}, {}, {}};
    WaterSortSolver solver;
    const WaterSolveResult full = solver.Solve(deal, 4, WaterSearch::MinimumPours);
    ASSERT_TRUE(full.solvable);
    ASSERT_TRUE(full.minPours);
    // The uncapped solve above found a minimum, so its absence below comes from this limit. A
    // winning path is still expected.
    solver.SetMaxStates(3);
    const WaterSolveResult capped = solver.Solve(deal, 4, WaterSearch::MinimumPours, true);
    EXPECT_TRUE(capped.solvable);
    EXPECT_FALSE(capped.minPours);
    EXPECT_TRUE(PathWins(deal, capped.path, 4));
}

TEST(WaterSortSolverTest, RefusesDealsItCannotHold) {
    struct Case {
        std::string name;
        Position tubes;
        int32_t capacity;
    };
    const std::vector<Case> cases = {
        {"capacity zero", {{0}}, 0},
        {"no tubes", {}, 4},
        {"over capacity", {{0, 0, 0, 0, 0}}, 4},
        {"negative colour", {{-2}}, 4},
        {"too many colours for the capacity", {{0, 1, 2, 3, 4, 5, 6, 7, 8}}, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(WaterSortSolver::Unsearchable(c.tubes, c.capacity));
    }
    // A partly filled tube beside an empty one must be accepted, so refusing everything would not
    // pass.
    EXPECT_FALSE(WaterSortSolver::Unsearchable({{0, 1}, {}}, 4));
}

TEST(WaterSortSolverTest, ARaisedCancelFlagStopsTheSearch) {
    // The solver is given the flag's address, so the flag is declared first and outlives it. It is
    // up before the search starts, hence zero explored positions; `solvable` being false here
    // proves nothing about the deal.
    std::atomic<bool> cancel{true};
    WaterSortSolver solver;
    solver.SetCancelFlag(&cancel);
    const WaterSolveResult r =
        solver.Solve({{0, 1, 2, 0}, {1, 2, 0, 1}, {2, 0, 1, 2}, {}, {}}, 4, WaterSearch::AnyWin);
    EXPECT_FALSE(r.solvable);
    EXPECT_EQ(r.explored, 0u);
}

}  // namespace
