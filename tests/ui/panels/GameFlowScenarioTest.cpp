// The game as a new player meets it, from a fresh data folder, headless, through the event
// system only: the home screen, the parking mode, the first pack, a level not reached yet, level
// 1 played to the win by dragging its car, the win screen's banner, stars and coins, the next
// level, and the back key walking back through the screens' history. Screenshots of every screen
// land in the build folder's "flow" directory.

#include <gtest/gtest.h>

#include <filesystem>

#include "economy/Finance/FinanceManager.h"
#include "modes/parking/CarController.h"
#include "modes/parking/LevelMap.h"
#include "modes/parking/LotrixScoring.h"
#include "platform/engine/Transform.h"
#include "platform/scene2d/Camera.h"
#include "platform/sdk/AdMediation.h"
#include "platform/ui/Image.h"
#include "rules/parking/SolutionStep.h"
#include "ui/Menu/UIPlayPanel.h"
#include "ui/Menu/UIWingamePanel.h"
#include "ui/menus/MenuFixture.h"

namespace MenuTest {
namespace {

using Gameplays::Lotrix::GameplayController_Lotrix;
using MyManager::GameCore::Finance::FinanceManager;
using MyManager::GameCore::Finance::FinanceType;
using MyManager::UI::Menu::UIPlayPanel;
using MyManager::UI::Menu::UIWingamePanel;

const std::string kHome = std::string(kMenus) + "UIHomePanel/";
const std::string kPacks = std::string(kMenus) + "UISelectPackPanel/PackList/Viewport/Content/";
const std::string kLevels = std::string(kMenus) + "UISelectLevelPanel/Rows/Row 0/";
const std::string kWin = std::string(kMenus) + "UIWingamePanel/Card/";

class GameFlow : public MenuScenario {
  protected:
    ~GameFlow() override { Sdk::AdMediation::Reset(); }

    static int Coins() {
        return static_cast<int>(
            FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value());
    }
    void FlowShot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(LOTRIX_BUILD_DIR) / "flow";
        std::filesystem::create_directories(dir);
        Engine::FrameCapture::WritePng(dir / (name + "_540x960.png"), 540, 960);
    }
    // Where the middle of car `index`, moved `cells` along its axis, shows on the screen.
    static Engine::Vector2 ScreenOf(const Gameplays::Lotrix::LevelMap& map, int index,
                                    int cells = 0) {
        const auto car = map.CarControllers()[static_cast<std::size_t>(index)]->Car();
        const Engine::Vector2 cell = map.CellDistance();
        const float middle = static_cast<float>(car.length - 1) * 0.5f + static_cast<float>(cells);
        Engine::Vector3 local = map.GetCarPosition(car);
        if (car.IsHorizontal()) {
            local.x += cell.x * middle;
        } else {
            local.y -= cell.y * middle;
        }
        const Engine::Vector3 screen =
            Engine::Camera::main()->WorldToScreenPoint(map.transform()->TransformPoint(local));
        return {screen.x, screen.y};
    }
    // A finger on each car of the stored solution in turn, slid to its next cell.
    void PlayByDragging() {
        Gameplays::Lotrix::LevelMap* map = Parking()->LevelMap();
        ASSERT_NE(map, nullptr);
        const auto& moves = map->PreMapSolution()->Moves;
        for (std::size_t k = 1; k < moves.size() && !map->DoWin(); ++k) {
            auto step = Gameplays::Lotrix::DiffSolutionStep(map->Map(), moves[k]);
            ASSERT_TRUE(step.has_value());
            const int from = map->CarControllers()[static_cast<std::size_t>(step->carIndex)]
                                 ->Car()
                                 .SlidingCoordinate();
            const int cells = step->newCar.SlidingCoordinate() - from;
            const Engine::Vector2 start = ScreenOf(*map, step->carIndex);
            const Engine::Vector2 end = ScreenOf(*map, step->carIndex, cells);
            Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, start);
            Step();
            const int frames = 30 + 15 * std::abs(cells);
            for (int i = 1; i <= frames; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(frames);
                Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Move,
                                            start + (end - start) * t);
                Step();
            }
            Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, end);
            Step(40);
        }
    }
};

TEST_F(GameFlow, ANewPlayerGoesFromHomeThroughLevelOneToLevelTwoAndBackByTheHistory) {
    Boot();
    EXPECT_EQ(CurrentPanel(), "UIHomePanel");
    FlowShot("01_home");
    const int coinsAtStart = Coins();

    Tap(kHome + "SelectMode 0");
    Settle();
    ASSERT_EQ(CurrentPanel(), "UISelectPackPanel");
    FlowShot("02_packs");
    Tap(kPacks + "SelectPackBt 0");
    Settle();
    ASSERT_EQ(CurrentPanel(), "UISelectLevelPanel");
    FlowShot("03_levels");

    Tap(kLevels + "SelectLevelBt 2");
    Settle();
    EXPECT_EQ(Notice(), "Level locked!");
    FlowShot("04_level_locked");
    Key("Escape");
    Settle();
    EXPECT_EQ(Notice(), "");
    ASSERT_EQ(CurrentPanel(), "UISelectLevelPanel");

    // Level 1 through the loading screen onto the play screen.
    Tap(kLevels + "SelectLevelBt 0");
    ASSERT_TRUE(StepUntil([] { return UIPlayPanel::Instance()->IsActive(); }, 600));
    Settle();
    ASSERT_EQ(CurrentPanel(), "UIPlayPanel");
    EXPECT_TRUE(Gameplay()->IsPlaying());
    EXPECT_EQ(TextOf(std::string(kMenus) + "UIPlayPanel/Level_TMP"), "Level 1");
    EXPECT_EQ(TextOf(std::string(kMenus) + "UIPlayPanel/Counter_Img/Move_TMP"), "Move: 0");
    FlowShot("05_play");

    PlayByDragging();
    ASSERT_TRUE(Parking()->LevelMap()->DoWin());
    FlowShot("06_drive_out");
    // The confetti, then the win screen (after an interstitial, if one was due: closed once it
    // may be, as a player would).
    ASSERT_TRUE(StepUntil([] {
        if (Shown("CloseAdBt")) {
            Sdk::AdMediation::CloseCard();
        }
        return UIWingamePanel::Instance()->IsActive();
    }));
    Settle();
    EXPECT_EQ(CurrentPanel(), "UIWingamePanel");
    EXPECT_EQ(TextOf(kWin + "Banner_TMP"), "Best Move!!!");
    for (int i = 0; i < 3; ++i) {
        const auto* star =
            Object(kWin + "Star_Img " + std::to_string(i))->GetComponent<Engine::UI::Image>();
        EXPECT_EQ(star->overrideSprite, "star_filled") << i;
    }
    EXPECT_EQ(TextOf(kWin + "Collect_TMP"), "50 <sprite=0>");
    EXPECT_EQ(Coins(), coinsAtStart) << "paid as the player goes on";
    FlowShot("07_win");

    // The coins fly to the balance; the level's 50 and no more.
    Tap(kWin + "NextLevelBt");
    EXPECT_EQ(Coins(), coinsAtStart + Gameplays::Lotrix::LotrixScoring::kPerfectWinCoins);
    Step(20);
    FlowShot("08_coins_flying");
    ASSERT_TRUE(StepUntil([] {
        return Parking()->LevelIndex() == 1 && UIPlayPanel::Instance()->IsActive() &&
               GameplayController_Lotrix::IsPlaying();
    }));
    Settle();
    EXPECT_EQ(TextOf(std::string(kMenus) + "UIPlayPanel/Level_TMP"), "Level 2");
    FlowShot("09_level2");

    // Back walks the history: the screen before this one (the win screen, which stays put with
    // nothing more to pay), then the play screen again.
    Key("Escape");
    Settle();
    EXPECT_EQ(CurrentPanel(), "UIWingamePanel");
    FlowShot("10_back_once");
    Tap(kWin + "NextLevelBt");
    Settle();
    EXPECT_EQ(CurrentPanel(), "UIWingamePanel") << "a win screen is left once";
    Key("Escape");
    Settle();
    EXPECT_EQ(CurrentPanel(), "UIPlayPanel");
    EXPECT_EQ(Parking()->LevelIndex(), 1);
    EXPECT_EQ(Coins(), coinsAtStart + Gameplays::Lotrix::LotrixScoring::kPerfectWinCoins);

    // The next run on the same data folder has the coins and goes on at level 2.
    Boot();
    EXPECT_EQ(Coins(), coinsAtStart + Gameplays::Lotrix::LotrixScoring::kPerfectWinCoins);
    EXPECT_EQ(TextOf(kHome + "PlayBt/Level_TMP"), "Level 2");
}

}  // namespace
}  // namespace MenuTest
