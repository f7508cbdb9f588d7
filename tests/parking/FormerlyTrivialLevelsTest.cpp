// The levels whose start board once let the player's car drive out with one drag (it stood on
// the edge column, where a drag takes it out) while their stored best said otherwise. Each is
// played through the real interface: the exit is shut at the start, the stored solution wins
// in exactly bestMove drags with three stars, and no player can do it in fewer under the
// game's drag rule.
#include "LevelScenario.h"
#include "rules/parking/ParkingSolver.h"

namespace ParkingTest {
namespace {

class FormerlyTrivialLevel : public LevelScenario, public ::testing::WithParamInterface<int> {};

TEST_P(FormerlyTrivialLevel, IsWonInTheStoredBestAndNoFewer) {
    Boot(GetParam());
    const Map start = map->Map();
    const Car& player = (*start.cars)[0];
    EXPECT_FALSE(start.CheckCanWin()) << "the exit is shut at the start";
    EXPECT_LT(player.column + player.length, start.width) << "clear of the right edge";
    ParkingSolver solver;
    const std::optional<int32_t> fewest = solver.SolveMoves(start, nullptr, ExitRule::Drag);
    ASSERT_TRUE(fewest.has_value());
    EXPECT_EQ(*fewest, map->BestMove());
    EXPECT_EQ(map->PreMapSolution()->MoveCount, map->BestMove());

    PlayStoredSolution();
    ASSERT_TRUE(Gameplay()->IsEnding() || Gameplay()->IsEnded());
    EXPECT_EQ(map->MovementCount(), map->BestMove());
    EXPECT_EQ(controller->EndGameResultAbstract()->_star, 3);
}

INSTANTIATE_TEST_SUITE_P(NineLevels, FormerlyTrivialLevel,
                         ::testing::Values(3, 4, 32, 33, 34, 38, 44, 45, 101),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace ParkingTest
