// The parking controller's packs, stars and the coins of a win.

#include <gtest/gtest.h>

#include "modes/parking/LotrixScoring.h"
#include "parking/ParkingFixture.h"
#include "presentation/Audio/AudioManager.h"
#include "scenes/ParkingLevelScene.h"

namespace ParkingTest {
namespace {

// Each case gives the moves used, the three limits and the stars expected. The limits are checked
// from the tightest outward, and each includes its own value.
TEST(LotrixScoring, StarsFollowTheMoveLimitsInOrder) {
    struct Case {
        int moves, best, star1, star2, stars;
    };
    // With limits 5, 6 and 10, 6 moves still earn two stars, 7 to 10 earn one and 11 earns none.
    // Zero moves count as within the best.
    const Case cases[] = {
        {5, 5, 7, 10, 3},  {6, 5, 6, 10, 2},  {7, 5, 6, 10, 1},
        {10, 5, 6, 10, 1}, {11, 5, 6, 10, 0}, {0, 5, 6, 10, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LotrixScoring::StarsForMoves(c.moves, c.best, c.star1, c.star2), c.stars)
            << c.moves << " moves";
    }
    // A three-star win pays 50 unless it is a replay of a level that already had three stars. Two
    // stars pay nothing, even on a first win.
    EXPECT_EQ(LotrixScoring::CoinPerGameForWin(3, false, 0), 50);
    EXPECT_EQ(LotrixScoring::CoinPerGameForWin(3, true, 2), 50);
    EXPECT_EQ(LotrixScoring::CoinPerGameForWin(3, true, 3), 0);
    EXPECT_EQ(LotrixScoring::CoinPerGameForWin(2, false, 0), 0);
}

using ModeController = ParkingFixture;

TEST_F(ModeController, PacksOfThirtyKeepTheirKeysInThePreferenceStore) {
    EXPECT_TRUE(GameplayController_Lotrix::IsPackUnlock(0));
    EXPECT_FALSE(GameplayController_Lotrix::IsPackUnlock(1));
    EXPECT_EQ(GameplayController_Lotrix::GetPack(29), 0);
    EXPECT_EQ(GameplayController_Lotrix::GetPack(30), 1);
    GameplayController_Lotrix::SetPackUnlock(2, true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Pack_2"), 1);
    // 67 / 30 is pack 2 and 67 - 60 is 7, so the store holds the place inside the pack, while the
    // getter below takes any level of the pack and returns 67 again.
    GameplayController_Lotrix::SetHighestPackIndex(67);
    GameplayController_Lotrix::SetHighestPackIndex(64);  // lower: kept
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PackHighestLevelIndex_2"), 7);
    EXPECT_EQ(GameplayController_Lotrix::GetHighestPackLevelIndex(61), 67);
    // The fixture gives sprites for lengths 2 and 3 only, one of each, so the choice for length 3
    // is certain and length 4 has none.
    EXPECT_FALSE(controller->GetCarSprite(4).has_value());
    EXPECT_EQ(controller->GetCarSprite(3), "truck_3_a");
}

TEST_F(ModeController, WinningTheLastLevelOfAPackOpensTheNextAndFillsThisOne) {
    // Index 29 is the last of pack 0, since 30 already belongs to pack 1. One drag of one cell
    // solves the board.
    LevelMap* map = Play(MakeLevel({H(4, 2)}), 29);
    DragCells(0, 1);
    Step(120);
    ASSERT_TRUE(Ended());
    EXPECT_EQ(controller->EndGameResultAbstract()->_star, 3);
    EXPECT_FALSE(controller->EndGameResultAbstract()->_isRestartGame);
    EXPECT_EQ(CoinPerGame(), 50);
    EXPECT_TRUE(GameplayController_Lotrix::IsPackUnlock(1));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PackHighestLevelIndex_1"), 0);
    // 30 is one past the last place in the pack, 29, and so marks it as full.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("PackHighestLevelIndex_0"), 30);
    // A second win of an ended level does nothing.
    const auto first = controller->EndGameResultAbstract();
    controller->WinGame();
    EXPECT_EQ(controller->EndGameResultAbstract(), first);
    EXPECT_EQ(map->MovementCount(), 1);
}

TEST_F(ModeController, APerfectReplayPaysOnlyWhenTheLevelWasNeverPerfected) {
    for (int savedStar : {2, 3}) {
        SCOPED_TRACE(savedStar);
        // With the pack's highest place at 12, level 5 counts as a replay, and winning it must
        // leave the 12 as it is.
        Engine::PlayerPrefs::SetInt("PackHighestLevelIndex_0", 12);
        auto record = controller->GameplayModeData()->GetLevelData(5);
        ASSERT_NE(record, nullptr);
        record->_star = savedStar;
        Play(MakeLevel({H(4, 2)}), 5);
        DragCells(0, 1);
        Step(120);
        ASSERT_TRUE(Ended());
        EXPECT_TRUE(controller->EndGameResultAbstract()->_isRestartGame);
        EXPECT_EQ(controller->EndGameResultAbstract()->_star, 3);
        EXPECT_EQ(CoinPerGame(), savedStar <= 2 ? 50 : 0);
        EXPECT_EQ(record->_star, 3);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("PackHighestLevelIndex_0"), 12);
        // Both rounds share one fixture, so the won level is removed before the next is made.
        gameplay->ClearLevel(false);
    }
}

TEST_F(ModeController, TheModesSoundsAreTheBasesSoCrossFadesPlayThem) {
    auto sounds = std::make_shared<MyManager::GameElement::Audio::AudioAsset>();
    const auto clip = std::make_shared<Engine::Audio::AudioClip>("Car Start", 48000,
                                                                 std::vector<float>(4800, 0.0f));
    sounds->Add("Car Start", {clip, Engine::Audio::AudioGroupId::FX, 1.0, 1.0, true});
    auto* parking = Scenes::AddParkingController(controller->transform()->parent(), sounds);
    // Looking through the base type matters: a second asset field in the derived class would hide
    // the base's, and the cross-fade would find no sounds.
    const auto* base = static_cast<const GameplayController_Lotrix::Base*>(parking);
    EXPECT_EQ(base->AudioAsset(), sounds);
    base->CrossAudio_("Car Start");
    auto* mixer = MyManager::GameElement::Audio::AudioManager::Instance()->audioMixer();
    EXPECT_TRUE(mixer->IsClipPlaying(*clip));
}

TEST_F(ModeController, AMissingLevelFileBuildsNothing) {
    for (int index : {600, -1}) {
        gameplay->CreateLevel(MyManager::GameCore::Gameplay::GameplayType::Lotrix, index);
        EXPECT_EQ(controller->LevelMap(), nullptr) << index;
    }
}

}  // namespace
}  // namespace ParkingTest
