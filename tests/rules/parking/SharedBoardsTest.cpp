/*
 * Solves a JSON set of reference boards and compares each result with the recorded optimum, or
 * with the recorded number of reachable boards when there is no way out. Each solution is then
 * replayed step by step against the move generator. Without the data file the test is skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BoardFixtures.h"
#include "rules/parking/ParkingSolver.h"

namespace {

using namespace LotrixTest;
using Gameplays::Lotrix::ParkingSolver;

// Every board of the studio's reference set solves to its known optimum (null: no way out),
// and the solution is a chain of single slides ending at the exit.
TEST(SharedBoardsTest, EveryReferenceBoardSolvesToItsOptimum) {
    const std::filesystem::path file =
        std::filesystem::path(LOTRIX_SHARED_DATA_DIR) / "parking-boards.json";
    if (!std::filesystem::exists(file)) {
        GTEST_SKIP() << "no reference boards at " << file;
    }
    std::ifstream in(file);
    const nlohmann::json boards = nlohmann::json::parse(in);
    ParkingSolver solver;
    int solved = 0;
    for (const nlohmann::json& entry : boards) {
        const nlohmann::json& json = entry.at("map");
        // The order in the file must be kept, because the first car is the player's.
        std::vector<Car> cars;
        for (const nlohmann::json& car : json.at("cars")) {
            cars.emplace_back(car.at("column").get<int32_t>(), car.at("row").get<int32_t>(),
                              car.at("length").get<int32_t>(),
                              static_cast<Orientation>(car.at("orientation").get<int32_t>()));
        }
        const Map start = Board(json.at("width"), json.at("height"), std::move(cars));
        // Solve counts by the slide rule, so the recorded optimum must do the same; a drag count
        // can be lower.
        const auto result = solver.Solve(start);
        const std::string name = entry.at("name");
        if (entry.at("optimal_moves").is_null()) {
            EXPECT_EQ(result.solution, nullptr) << name;
            // With no way out the search ends only after visiting every reachable board, so its
            // count must equal the recorded one exactly.
            EXPECT_EQ(result.explored, entry.at("states_reachable").get<std::size_t>()) << name;
            continue;
        }
        ASSERT_NE(result.solution, nullptr) << name;
        EXPECT_EQ(result.solution->MoveCount, entry.at("optimal_moves").get<int>()) << name;
        // Moves[0] is the start, so checking begins at 1. The mover is compared as well as the
        // cars, as each step must name the car that made it.
        for (std::size_t k = 1; k < result.solution->Moves.size(); ++k) {
            bool found = false;
            for (const Map& next : result.solution->Moves[k - 1].GetLegalMoves()) {
                found = found || (next.Equals(result.solution->Moves[k]) &&
                                  next.highlightIndex == result.solution->Moves[k].highlightIndex);
            }
            ASSERT_TRUE(found) << name << " step " << k;
        }
        ++solved;
    }
    // Keeps an empty set, or one made up mostly of unsolvable boards, from passing unnoticed.
    EXPECT_GT(solved, 100);
}

}  // namespace
