// The play, win and lose screens in the whole game booted headless, pressed through the event
// system: the hint's price and its disabled states, the skip that moves the saved level on, and
// what the win screen pays (and saves) whichever way the player leaves it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/Finance/FinanceManager.h"
#include "levels/parking/LevelFile.h"
#include "modes/parking/LotrixScoring.h"
#include "modes/watersort/GamePlayController_WaterSort.h"
#include "modes/watersort/TubeController.h"
#include "monetisation/Ads/AdsManager.h"
#include "parking/LevelScenario.h"
#include "persistence/GameCore/Gameplay/GameplayModeData.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/AdMediation.h"
#include "platform/ui/Image.h"
#include "ui/Menu/UIPlayPanel.h"
#include "ui/Menu/UIWingamePanel.h"
#include "ui/UIManager.h"

namespace UiTest {
namespace {

using MyManager::GameCore::Finance::FinanceManager;
using MyManager::GameCore::Finance::FinanceType;
using MyManager::GameCore::Gameplay::GameplayType;
using MyManager::UI::UIManager;
using MyManager::UI::Menu::UIPlayPanel;
using MyManager::UI::Menu::UIWingamePanel;
using ParkingTest::GameplayController_Lotrix;

const std::string kPlay = "GameManager/UICanvas/Menus/UIPlayPanel";
const std::string kWin = "GameManager/UICanvas/Menus/UIWingamePanel";

// The first level from the second on that is no tutorial (the hint is offered there).
int FirstLevelWithHints() {
    for (int number = 2; number <= 30; ++number) {
        auto text = Engine::Resources::LoadText("Gameplay/Lotrix/Levels/Level (" +
                                                std::to_string(number) + ")");
        std::string error;
        auto level =
            text ? Gameplays::Lotrix::LevelFile::LevelFromText(*text, error) : std::nullopt;
        if (level && !level->isTutLevel) {
            return number;
        }
    }
    return 0;
}

class PlayScreen : public ParkingTest::LevelScenario {
  protected:
    ~PlayScreen() override { Sdk::AdMediation::Reset(); }

    // Boots into level `number` with adverts that load at once and pay after half a second,
    // and waits until a rewarded advert is ready.
    void BootWithAdverts(int number) {
        Boot(number);
        Sdk::AdMediationSettings quick;
        quick.loadSeconds = 0.05;
        quick.interstitialSeconds = 0.3;
        quick.rewardedSeconds = 0.5;
        quick.rewardedSkipAfterSeconds = 0.2;
        Sdk::AdMediation::SetSettings(quick);
        ASSERT_TRUE(StepUntil([] { return Sdk::AdMediation::IsRewardedVideoAvailable(); }));
    }
    static int Coins() {
        return static_cast<int>(
            FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value());
    }
    static void SetCoins(int coins) {
        auto* finance = FinanceManager::Instance();
        finance->DecreaseFinance(FinanceType::Coin, Coins());
        finance->IncreaseFinance(FinanceType::Coin, coins);
    }
    static std::string FaceOf(const std::string& button) {
        Engine::GameObject* object = Shown(button);
        return object != nullptr ? object->GetComponent<Engine::UI::Image>()->overrideSprite : "";
    }
    // Steps through a rewarded advert on screen until it has paid and closed.
    void WatchAdvertToTheEnd() {
        ASSERT_TRUE(StepUntil(
            [] { return Sdk::AdMediation::ShownCard() == Sdk::AdMediation::CardKind::Rewarded; }));
        ASSERT_TRUE(StepUntil(
            [] { return Sdk::AdMediation::ShownCard() == Sdk::AdMediation::CardKind::None; }));
        Step(3);  // the payout runs on the frame after the close
    }
    static std::shared_ptr<MyManager::GameCore::Gameplay::GameplayModeData> Mode() {
        return Gameplay()->GetGameplayModeData(GameplayType::Lotrix);
    }
    // Plays the stored solution up to its last slide: the player's car has a free way out.
    void PlayAllButTheLastSlide() {
        const Gameplays::Lotrix::MapSolution& solution = *map->PreMapSolution();
        for (std::size_t k = 1; k + 1 < solution.Moves.size(); ++k) {
            auto step = Gameplays::Lotrix::DiffSolutionStep(map->Map(), solution.Moves[k]);
            ASSERT_TRUE(step.has_value());
            Slide(step->carIndex, step->newCar.SlidingCoordinate());
        }
    }
    // Wins the level in play and waits for the win screen to settle.
    void WinToTheWinScreen() {
        PlayStoredSolution();
        ASSERT_TRUE(StepUntilShown("UIWingamePanel"));
    }
};

TEST_F(PlayScreen, TheHintCostsTwoHundredCoinsOrAnAdvertAndIsOffOnceUsed) {
    const int number = FirstLevelWithHints();
    ASSERT_GT(number, 0);
    struct Case {
        int coins;
        const char* face;
        bool badge;
        int coinsAfter;
    };
    // Exactly the price is paid in coins; one coin short, an advert pays and the coins stay.
    for (const Case& c : {Case{200, "hud_hint", true, 0}, Case{199, "hud_hint_ad", false, 199}}) {
        SCOPED_TRACE(c.coins);
        BootWithAdverts(number);
        if (HasFatalFailure()) {
            return;
        }
        SetCoins(c.coins);
        UIPlayPanel::Instance()->UpdateBts();
        EXPECT_EQ(FaceOf("HintBt"), c.face);
        EXPECT_EQ(Shown(kPlay + "/HintBt/Price_Img") != nullptr, c.badge);
        EXPECT_EQ(FaceOf("SkipLevelBt"), "hud_skip");

        Tap("HintBt");
        if (c.badge) {
            EXPECT_EQ(Sdk::AdMediation::ShownCard(), Sdk::AdMediation::CardKind::None);
        } else {
            WatchAdvertToTheEnd();
        }
        EXPECT_TRUE(map->WasHint()) << "the hint plays";
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(FaceOf("HintBt"), "hud_hint_off");
        EXPECT_EQ(Shown(kPlay + "/HintBt/Price_Img"), nullptr);

        // Used once, the hint does nothing more: no coins, no advert.
        SetCoins(1000);
        Tap("HintBt");
        Step(5);
        EXPECT_EQ(Coins(), 1000);
        EXPECT_EQ(Sdk::AdMediation::ShownCard(), Sdk::AdMediation::CardKind::None);
        runtime.reset();
        Sdk::AdMediation::Reset();
    }
}

TEST_F(PlayScreen, OnceTheCarCanLeaveHintAndSkipAreOffAndDoNothing) {
    const int number = FirstLevelWithHints();
    BootWithAdverts(number);
    SetCoins(500);
    PlayAllButTheLastSlide();
    ASSERT_TRUE(map->CanWin());
    EXPECT_EQ(FaceOf("HintBt"), "hud_hint_off");
    EXPECT_EQ(FaceOf("SkipLevelBt"), "hud_skip_off");
    Tap("HintBt");
    Tap("SkipLevelBt");
    Step(10);
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(map->WasHint());
    EXPECT_EQ(Sdk::AdMediation::ShownCard(), Sdk::AdMediation::CardKind::None);
}

TEST_F(PlayScreen, SkipMovesTheSavedLevelOnFromItsStoredValueNotFromTheLevelPlayed) {
    // A player who has reached level 6 replays level 3 and skips it.
    BootWithAdverts(3);
    ASSERT_EQ(controller->LevelIndex(), 2);
    Mode()->SetLevelIndex(5);
    Mode()->SetHighestLevelIndex(5);
    Tap("SkipLevelBt");
    WatchAdvertToTheEnd();
    EXPECT_EQ(static_cast<int>(Mode()->LevelIndex()), 6);
    EXPECT_EQ(static_cast<int>(Mode()->HighestLevelIndex()), 6);
    // The gate opens the mode's current level on the play screen.
    ASSERT_TRUE(StepUntil([this] {
        return controller->LevelIndex() == 6 && GameplayController_Lotrix::IsPlaying() &&
               Shown("UIPlayPanel") != nullptr;
    }));
    EXPECT_EQ(TextOf("Level_TMP"), "Level 7");

    // Saved: the next start goes on at level 7.
    runtime.reset();
    Sdk::AdMediation::Reset();
    Boot(0);
    EXPECT_EQ(controller->LevelIndex(), 6);
}

TEST_F(PlayScreen, EveryWayOffTheWinScreenPaysTheLevelsCoinsOnceAndSavesThem) {
    struct Case {
        const char* button;
    };
    // Next goes on to the next level; the level grid (when there is one) pays too.
    for (const Case& c : {Case{"NextLevelBt"}, Case{"SelectLevelBt"}}) {
        SCOPED_TRACE(c.button);
        Boot(1);
        int opened = -1;
        UIWingamePanel::Instance()->_openSelectLevel = [&opened](int pack) { opened = pack; };
        const int before = Coins();
        WinToTheWinScreen();
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(TextOf("Collect_TMP"), "50 <sprite=0>");
        EXPECT_EQ(Coins(), before);
        Tap(c.button);
        Tap(c.button);  // a second press pays nothing more
        EXPECT_EQ(Coins(), before + Gameplays::Lotrix::LotrixScoring::kPerfectWinCoins);
        EXPECT_TRUE(UIWingamePanel::Instance()->IsPaid());
        if (std::string(c.button) == "SelectLevelBt") {
            EXPECT_EQ(opened, 0) << "the grid of the level's pack";
        }
        Step(90);
        // Saved with the payment: the next start has the coins.
        runtime.reset();
        Boot(1);
        EXPECT_EQ(Coins(), before + Gameplays::Lotrix::LotrixScoring::kPerfectWinCoins);
        runtime.reset();
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
    }
}

TEST_F(PlayScreen, TheBonusAdvertPaysTheMultipliedCoinsInsteadAndLeavesByItself) {
    BootWithAdverts(1);
    const int before = Coins();
    WinToTheWinScreen();
    const int bonus = static_cast<int>(FinanceManager::Instance()->BonusValue()) * 50;
    EXPECT_EQ(TextOf(kWin + "/Card/BonusBt/Text"), "+<sprite=0> " + std::to_string(bonus));
    Tap("BonusBt");
    WatchAdvertToTheEnd();
    EXPECT_EQ(Coins(), before + bonus) << "the bonus replaces the level's 50 coins";
    EXPECT_EQ(TextOf(kWin + "/Card/BonusBt/Text"), "+<sprite=1> " + std::to_string(bonus));
    // In the second before it leaves, Next does nothing.
    Tap("NextLevelBt");
    EXPECT_EQ(Coins(), before + bonus);
    ASSERT_TRUE(StepUntil([this] {
        return controller->LevelIndex() == 1 && GameplayController_Lotrix::IsPlaying();
    }));
    EXPECT_EQ(Coins(), before + bonus);
}

TEST_F(PlayScreen, ABonusThatArrivesAfterThePlayerLeftTheWinScreenPaysNothing) {
    BootWithAdverts(1);
    const int before = Coins();
    WinToTheWinScreen();
    Tap("BonusBt");
    ASSERT_TRUE(StepUntil(
        [] { return Sdk::AdMediation::ShownCard() == Sdk::AdMediation::CardKind::Rewarded; }));
    // Something else takes the player away from the win screen while the advert runs.
    UIManager::Instance()->SwitchPanel(UIPlayPanel::Instance());
    ASSERT_TRUE(StepUntil([] { return !UIWingamePanel::Instance()->IsActive(); }));
    WatchAdvertToTheEnd();
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(UIWingamePanel::Instance()->IsPaid());
}

TEST_F(PlayScreen, TheWaterSortPlayScreenHasItsOwnButtonsAndNoMoveCounter) {
    Engine::Input::Reset();
    runtime.emplace(Engine::RuntimeOptions{folder.path, false, true});
    runtime->SetInputHook([] {
        Engine::Input::BeginFrame();
        Engine::GestureRecognizer::Main().Feed(Engine::Input::pointerEvents());
    });
    Scenes::StartupSettings settings;
    settings.waterMode = true;
    settings.waterLevel = 1;
    Scenes::RegisterScenes(settings);
    Engine::SceneManager::LoadScene(Scenes::FirstSceneIndex(settings));
    auto* water = static_cast<GamePlayController_WaterSort*>(nullptr);
    ASSERT_TRUE(StepUntil([&water] {
        water = GamePlayController_WaterSort::Instance();
        return water != nullptr && water->Tubes() != nullptr &&
               GamePlayController_WaterSort::IsPlaying() && Shown("UIPlayPanel 1") != nullptr;
    }));
    Step(30);
    // The water level starts itself as it is made; the gate does not start it again.
    EXPECT_EQ(MyManager::GameCore::LiveSaveRecords::Game_PlayTime_Count(), 1);
    const std::string panel = "GameManager/UICanvas/Menus/UIPlayPanel 1/";
    EXPECT_EQ(UIPlayPanel::Instance(), Shown("UIPlayPanel 1")->GetComponent<UIPlayPanel>());
    EXPECT_EQ(Shown("UIPlayPanel"), nullptr);
    EXPECT_EQ(TextOf(panel + "Level_TMP"), "Level 1");
    EXPECT_EQ(Shown("Move_TMP"), nullptr);
    EXPECT_EQ(Shown("Best_TMP"), nullptr);
    EXPECT_EQ(Shown("HintBt"), nullptr);
    for (const char* button : {"UndoBt", "ReplayBt", "AddTubeBt", "SkipLevelBt", "SettingBt"}) {
        EXPECT_NE(Shown(panel + button), nullptr) << button;
    }
    Screenshot("water_play_panel.png");
    ASSERT_FALSE(water->Tubes()->isShowSubTube);
    Tap(panel + "AddTubeBt");
    EXPECT_TRUE(water->Tubes()->isShowSubTube) << "the extra tube comes out";
}

TEST_F(PlayScreen, TheLoseScreensSkipAdvertMovesTheSavedLevelOnAndPlaysIt) {
    BootWithAdverts(1);
    controller->LoseGame();
    ASSERT_TRUE(StepUntilShown("UILoseGamePanel"));
    EXPECT_EQ(TextOf("GameManager/UICanvas/Menus/UILoseGamePanel/Card/Ribbon/Title"), "Level 1");
    Screenshot("lose_panel.png");
    Tap("GameManager/UICanvas/Menus/UILoseGamePanel/Card/SkipLevelBt");
    WatchAdvertToTheEnd();
    EXPECT_EQ(static_cast<int>(Mode()->LevelIndex()), 1);
    ASSERT_TRUE(StepUntil([this] {
        return controller->LevelIndex() == 1 && GameplayController_Lotrix::IsPlaying() &&
               Shown("UIPlayPanel") != nullptr;
    }));
    EXPECT_EQ(Shown("UILoseGamePanel"), nullptr);
}

}  // namespace
}  // namespace UiTest
