// Whole-level runs: the game boots headless straight into a parking level ("--level N"), and
// the cars are dragged with pointer events through the event system, the pointer relay and
// the touch recogniser, as a player's finger would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "economy/Finance/FinanceManager.h"
#include "gameplay/GameplayManager.h"
#include "levels/parking/LevelFile.h"
#include "modes/parking/CarController.h"
#include "modes/parking/ExitArrow.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LevelMap.h"
#include "modes/parking/LotrixScoring.h"
#include "parking/LevelScenario.h"
#include "persistence/GameCore/Gameplay/GameplayLevelData.h"
#include "persistence/GameCore/Gameplay/GameplayModeData.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TempFolder.h"  // the engine tests' helper
#include "platform/engine/Transform.h"
#include "platform/host/FrameCapture.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"
#include "platform/scene2d/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/parking/SolutionStep.h"
#include "scenes/StartupScene.h"

namespace ParkingTest {
namespace {

TEST_F(LevelScenario, LevelOneWonThroughTheStoredSolutionPaysThreeStarsAndSavesThePackKeys) {
    Boot(1);
    Screenshot("level1_start.png");
    ASSERT_TRUE(map->IsTutLevel());
    // The player's row is clear from the start, but the exit is tested only after a move: the
    // arrow stays dark and the exit closed until then.
    EXPECT_EQ(map->ArrowTrans()->gameObject()->GetComponent<ExitArrow>()->LastTrigger(),
              "Deactive");
    EXPECT_FALSE(map->CanWin());
    // Every car wears a body of its length; the player's car its own.
    EXPECT_EQ(map->CarControllers()[0]->BodySprite(), "player_car");
    EXPECT_TRUE(map->CarControllers()[1]->BodySprite().starts_with("truck_3_"));
    EXPECT_TRUE(map->CarControllers()[2]->BodySprite().starts_with("truck_3_"));
    const auto core = folder.path / "GameCoreData.bin";
    const auto savedBefore = std::filesystem::exists(core) ? std::filesystem::last_write_time(core)
                                                           : std::filesystem::file_time_type::min();
    PlayStoredSolution();
    ASSERT_TRUE((Gameplay()->IsEnding() || Gameplay()->IsEnded()));
    // The car drove out of the lot.
    EXPECT_GE(map->CarControllers()[0]->transform()->localPosition().x,
              map->GetCarPosition(Car(map->Map().width, 0, 2, Orientation::Horizontal)).x);
    Screenshot("level1_win.png");

    const auto& result = controller->EndGameResultAbstract();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->_isWinGame);
    EXPECT_EQ(result->_star, 3);
    EXPECT_EQ(result->_level, 1);
    EXPECT_FALSE(result->_isRestartGame);
    EXPECT_EQ(map->MovementCount(), map->BestMove());
    EXPECT_EQ(
        static_cast<int>(MyManager::GameCore::Finance::FinanceManager::Instance()->CoinPerGame()),
        LotrixScoring::kPerfectWinCoins);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Pack_0"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PackHighestLevelIndex_0"), 1);

    // The mode and level records moved on, and the save files were written with the win.
    auto mode =
        Gameplay()->GetGameplayModeData(MyManager::GameCore::Gameplay::GameplayType::Lotrix);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->_levelIndex.Value(), 1);
    EXPECT_EQ(mode->_highestLevelIndex.Value(), 1);
    auto record = mode->GetLevelData(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->_result, MyManager::GameCore::Gameplay::GameplayLevelResult::Completed);
    EXPECT_EQ(record->_star, 3);
    ASSERT_TRUE(std::filesystem::exists(core));
    EXPECT_GT(std::filesystem::last_write_time(core), savedBefore);

    std::ifstream file(folder.path / Engine::PlayerPrefs::kFileName);
    ASSERT_TRUE(file.good()) << "the pack keys were not written";
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\"PackHighestLevelIndex_0\": 1"), std::string::npos) << text.str();
}

// The first level (from the third on) that is no tutorial and whose stored solution starts
// with a car other than the player's that has a second free cell to stop at on the way.
std::optional<int> LevelWithARoomyFirstSlide() {
    for (int number = 3; number <= 60; ++number) {
        auto text = Engine::Resources::LoadText("Gameplay/Lotrix/Levels/Level (" +
                                                std::to_string(number) + ")");
        std::string error;
        auto level = text ? LevelFile::LevelFromText(*text, error) : std::nullopt;
        if (!level || level->isTutLevel || level->preMapSolution->MoveCount < 2) {
            continue;
        }
        const auto& moves = level->preMapSolution->Moves;
        bool playerOnlyLast = true;
        for (std::size_t k = 1; k + 1 < moves.size(); ++k) {
            playerOnlyLast = playerOnlyLast && moves[k].highlightIndex != 0;
        }
        const Car& from = (*moves[0].cars)[static_cast<std::size_t>(moves[1].highlightIndex)];
        const Car& to = (*moves[1].cars)[static_cast<std::size_t>(moves[1].highlightIndex)];
        if (playerOnlyLast && std::abs(to.SlidingCoordinate() - from.SlidingCoordinate()) >= 2) {
            return number;
        }
    }
    return std::nullopt;
}

TEST_F(LevelScenario, OneMoveMoreThanTheBestIsRatedByTheLevelsLimits) {
    const std::optional<int> number = LevelWithARoomyFirstSlide();
    ASSERT_TRUE(number.has_value());
    Boot(*number);
    const MapSolution& solution = *map->PreMapSolution();
    auto first = DiffSolutionStep(map->Map(), solution.Moves[1]);
    ASSERT_TRUE(first.has_value());
    // The first slide in two: a stop on the way, then on to its cell.
    const int start = first->oldCar.SlidingCoordinate();
    const int target = first->newCar.SlidingCoordinate();
    Slide(first->carIndex, start + (target > start ? 1 : -1));
    Slide(first->carIndex, target);
    ASSERT_EQ(map->MovementCount(), 2);
    PlayStoredSolution(2);
    ASSERT_TRUE((Gameplay()->IsEnding() || Gameplay()->IsEnded()));
    EXPECT_EQ(map->MovementCount(), map->BestMove() + 1);
    const int expected = LotrixScoring::StarsForMoves(map->BestMove() + 1, map->BestMove(),
                                                      map->Star1(), map->Star2());
    EXPECT_EQ(controller->EndGameResultAbstract()->_star, expected);
    EXPECT_LT(expected, 3);
    EXPECT_EQ(
        static_cast<int>(MyManager::GameCore::Finance::FinanceManager::Instance()->CoinPerGame()),
        0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PackHighestLevelIndex_0"), *number);
}

TEST_F(LevelScenario, AfterAWinTheWinPanelsNextButtonPaysAndOpensTheFollowingLevel) {
    Boot(1);
    ASSERT_NE(Shown("UIPlayPanel"), nullptr);
    Screenshot("play_panel.png");
    EXPECT_EQ(TextOf("Level_TMP"), "Level 1");
    EXPECT_EQ(Shown("NextLevelBt"), nullptr) << "no way on before the level is won";
    auto* finance = MyManager::GameCore::Finance::FinanceManager::Instance();
    const auto coins = [finance] {
        return static_cast<int>(
            finance->GetFinanceElement(MyManager::GameCore::Finance::FinanceType::Coin)->Value());
    };
    const int before = coins();
    PlayStoredSolution();
    ASSERT_TRUE(StepUntilShown("NextLevelBt"));
    Screenshot("win_panel.png");
    EXPECT_EQ(Shown("UIPlayPanel"), nullptr);
    EXPECT_EQ(TextOf("Banner_TMP"), "Best Move!!!");
    EXPECT_EQ(coins(), before) << "the coins are paid when the player goes on";

    Tap("NextLevelBt");
    EXPECT_EQ(coins(), before + LotrixScoring::kPerfectWinCoins);
    ASSERT_TRUE(StepUntil([this] {
        return controller->LevelIndex() == 1 && controller->LevelMap() != nullptr &&
               GameplayController_Lotrix::IsPlaying() && Shown("UIPlayPanel") != nullptr;
    }));
    map = controller->LevelMap();
    EXPECT_EQ(map->MovementCount(), 0);
    EXPECT_EQ(Shown("UIWingamePanel"), nullptr);
    EXPECT_EQ(TextOf("Level_TMP"), "Level 2");
    EXPECT_GT(map->Difficulty(), 0) << "the title line shows the level's difficulty";
    EXPECT_EQ(TextOf("Difficulty_TMP"), "Difficulty " + std::to_string(map->Difficulty()));
    EXPECT_EQ(coins(), before + LotrixScoring::kPerfectWinCoins) << "paid once";
}

}  // namespace
}  // namespace ParkingTest
