// From a fresh data folder to a level through the home, pack and level screens, by taps and keys
// through the event system; screenshots of every screen land in the build folder's "menus".

#include <gtest/gtest.h>

#include "modes/parking/GameplayController_Lotrix.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/Menu/UIHomePanel.h"
#include "ui/Menu/UILoadLevelPanel.h"
#include "ui/Menu/UISelectLevelPanel.h"
#include "ui/Menu/UISelectPackPanel.h"
#include "ui/Popup/UIQuitGamePanel.h"
#include "ui/Popup/UIUnlockPackPanel.h"
#include "ui/UIManager.h"
#include "ui/menus/MenuFixture.h"

namespace MenuTest {
namespace {

using MyManager::UI::Menu::UIHomePanel;
using MyManager::UI::Menu::UILoadLevelPanel;
using MyManager::UI::Menu::UISelectLevelPanel;
using MyManager::UI::Menu::UISelectPackPanel;
using MyManager::UI::Popup::UIQuitGamePanel;
using MyManager::UI::Popup::UIUnlockPackPanel;

const std::string kHome = std::string(kMenus) + "UIHomePanel/";
const std::string kPacks = std::string(kMenus) + "UISelectPackPanel/";
const std::string kLevels = std::string(kMenus) + "UISelectLevelPanel/Rows/";

TEST_F(MenuScenario, FromTheHomeScreenIntoLevelOne) {
    Boot();
    EXPECT_EQ(CurrentPanel(), "UIHomePanel");
    EXPECT_EQ(TextOf(kHome + "PlayBt/Level_TMP"), "Level 1");
    EXPECT_TRUE(Shown(kHome + "SkinShopPanelBt")) << "the skin shop is there";
    EXPECT_TRUE(Shown(kHome + "SpinRewardBt")) << "and the prize wheel";
    Shot("01_home");

    // The skins and the wheel are a tap away, and back returns home.
    for (const char* button : {"SkinShopPanelBt", "SpinRewardBt"}) {
        SCOPED_TRACE(button);
        Tap(kHome + button);
        Settle();
        EXPECT_NE(CurrentPanel(), "UIHomePanel");
        Key("Escape");
        Settle();
        EXPECT_EQ(CurrentPanel(), "UIHomePanel");
    }

    // Back on the first screen asks before leaving; staying is what Enter does.
    Key("Escape");
    Settle();
    ASSERT_TRUE(UIQuitGamePanel::Instance()->IsActive());
    Key("Return");
    Settle();
    EXPECT_FALSE(UIQuitGamePanel::Instance()->IsActive());
    EXPECT_EQ(CurrentPanel(), "UIHomePanel");

    Tap(kHome + "SelectMode 0");
    Settle();
    ASSERT_EQ(CurrentPanel(), "UISelectPackPanel");
    const auto& packs = UISelectPackPanel::Instance()->Buttons();
    EXPECT_EQ(static_cast<int>(packs.size()), (Parking()->TotalLevel() + 29) / 30)
        << "one button per pack the mode has";
    EXPECT_EQ(TextOf(kPacks + "PackList/Viewport/Content/SelectPackBt 0/Progress_TMP"), "00/30");
    EXPECT_TRUE(Shown(kPacks + "PackList/Viewport/Content/SelectPackBt 0/ProgressPercent_TMP"));
    EXPECT_TRUE(Shown(kPacks + "PackList/Viewport/Content/SelectPackBt 1/Icon_Img"));
    Shot("02_packs");

    // A locked pack offers its unlock popup; back returns to the list.
    Tap(kPacks + "PackList/Viewport/Content/SelectPackBt 1");
    Settle();
    ASSERT_TRUE(UIUnlockPackPanel::Instance()->IsActive());
    EXPECT_EQ(UIUnlockPackPanel::Instance()->PackIndex(), 1);
    Shot("03_unlock_pack");
    Key("Escape");
    Settle();
    EXPECT_EQ(CurrentPanel(), "UISelectPackPanel");

    Tap(kPacks + "PackList/Viewport/Content/SelectPackBt 0");
    Settle();
    ASSERT_EQ(CurrentPanel(), "UISelectLevelPanel");
    EXPECT_EQ(TextOf(std::string(kMenus) + "UISelectLevelPanel/Header/Banner_TMP"), "PACK 1");
    EXPECT_TRUE(Shown(kLevels + "Row 0/SelectLevelBt 2/Lock_Img"));
    EXPECT_FALSE(Shown(kLevels + "Row 0/SelectLevelBt 0/Lock_Img"));
    EXPECT_NE(TextOf(kLevels + "Row 0/SelectLevelBt 0/Difficulty_Img/Difficulty_TMP"), "")
        << "every shipped level carries its difficulty";
    Shot("04_levels");

    // A level not reached yet is refused; back closes the message and the grid stays.
    Tap(kLevels + "Row 0/SelectLevelBt 2");
    Settle();
    EXPECT_EQ(Notice(), "Level locked!");
    Shot("05_level_locked");
    Key("Escape");
    Settle();
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(CurrentPanel(), "UISelectLevelPanel");
    EXPECT_FALSE(Gameplay()->IsPlaying());

    // Level 1 is made and the loading screen watches it, then hands over to the play screen.
    Tap(kLevels + "Row 0/SelectLevelBt 0");
    ASSERT_NE(Parking()->LevelMap(), nullptr);
    EXPECT_EQ(Parking()->LevelIndex(), 0);
    ASSERT_TRUE(StepUntil([] { return UILoadLevelPanel::Instance()->IsActive(); }, 120));
    Step(10);
    Shot("06_loading");
    ASSERT_TRUE(StepUntil([] { return PlayShown(); }, 300));
    EXPECT_TRUE(Gameplay()->IsPlaying());
    EXPECT_FALSE(UILoadLevelPanel::Instance()->IsActive());
    Settle();
    Shot("07_play_level_1");
}

TEST_F(MenuScenario, TheLevelGridMovesWithTheArrowKeysAndEnterPlays) {
    Boot(/*testMode=*/true);
    Key("Return");  // nothing focused on home: the default button, play
    Settle();
    // Without a level waiting, play makes the player's next level and starts it.
    EXPECT_EQ(Parking()->LevelIndex(), 0);
    EXPECT_EQ(CurrentPanel(), "UIPlayPanel");

    UIManager::Instance()->SwitchPanel(UIHomePanel::Instance());
    Settle();
    Tap(kHome + "SelectMode 0");
    Settle();
    // The pack list follows the keyboard: a pack far down scrolls into view.
    for (int i = 0; i < 9; ++i) {
        Key("Down");
    }
    Step(2);
    const auto* focused = Engine::UI::EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->name(), "SelectPackBt 8");
    Engine::UI::LayoutRebuilder::RebuildAll();
    const Engine::Rect pack = focused->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    const Engine::Rect view = Object(kPacks + "PackList/Viewport")
                                  ->GetComponent<Engine::UI::RectTransform>()
                                  ->ScreenRect();
    EXPECT_GE(pack.y, view.y);
    EXPECT_LE(pack.y + pack.height, view.y + view.height + 0.5f);
    Shot("12_packs_scrolled");
    for (int i = 0; i < 8; ++i) {
        Key("Up");
    }
    Key("Return");  // the first pack
    Settle();
    ASSERT_EQ(CurrentPanel(), "UISelectLevelPanel");
    Key("Right");  // lands on the current level first
    Key("Right");
    Key("Down");
    const auto* events = Engine::UI::EventSystem::current();
    ASSERT_NE(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(events->currentSelectedGameObject()->name(), "SelectLevelBt 6");
    Key("Left");
    Key("Up");
    Key("Up");  // the top edge: the focus stays
    EXPECT_EQ(events->currentSelectedGameObject()->name(), "SelectLevelBt 0");
    Shot("08_levels_focus");
    Key("Down");
    Key("Right");
    // In test mode every level loads, reached or not.
    Key("Return");
    EXPECT_EQ(Parking()->LevelIndex(), 6);
    ASSERT_TRUE(StepUntil([] { return CurrentPanel() == "UIPlayPanel"; }, 300));
}

}  // namespace
}  // namespace MenuTest
