// The home, selection and loading screens against the player's saved state, in the whole game
// booted headless: locks and progress as the saves hold them, rewards, failures, taps during a
// switch, the name field, and the save whose next level is past the last one.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "economy/Profile/ProfileManager.h"
#include "gameplay/GameplayType.h"
#include "modes/parking/LevelMap.h"
#include "monetisation/Ads/AdsManager.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "ui/Menu/UIFakeLoadPanel.h"
#include "ui/Menu/UIHomePanel.h"
#include "ui/Menu/UILoadLevelPanel.h"
#include "ui/Menu/UISelectLevelBt.h"
#include "ui/Menu/UISelectLevelPanel.h"
#include "ui/Menu/UISelectPackBt.h"
#include "ui/Menu/UISelectPackPanel.h"
#include "ui/Popup/UINewVersionPanel.h"
#include "ui/Popup/UINoInternetPanel.h"
#include "ui/Popup/UIQuitGamePanel.h"
#include "ui/Popup/UIRandomGamePanel.h"
#include "ui/Popup/UIUnlockPackPanel.h"
#include "ui/menus/MenuFixture.h"

namespace MenuTest {
namespace {

using MyManager::GameCore::Gameplay::GameplayType;
using MyManager::UI::Menu::UIHomePanel;
using MyManager::UI::Menu::UILoadLevelPanel;
using MyManager::UI::Menu::UISelectLevelPanel;
using MyManager::UI::Menu::UISelectPackPanel;
using MyManager::UI::Popup::UINoInternetPanel;
using MyManager::UI::Popup::UIQuitGamePanel;
using MyManager::UI::Popup::UIRandomGamePanel;
using MyManager::UI::Popup::UIUnlockPackPanel;

// These prefixes end in a slash so that a child's name can be appended directly.
const std::string kHome = std::string(kMenus) + "UIHomePanel/";
const std::string kPackList = std::string(kMenus) + "UISelectPackPanel/PackList/Viewport/Content/";
const std::string kRows = std::string(kMenus) + "UISelectLevelPanel/Rows/";

// The path ends in a slash, ready for a child such as "Icon_Img". To tap the button itself a
// caller has to cut that last character off.
std::string PackBt(int pack) {
    return kPackList + "SelectPackBt " + std::to_string(pack) + "/";
}
// Thirty levels to a pack, five to a row: level 37 gives 37 % 30 = 7 and 7 / 5 = 1, so it is "Row
// 1/SelectLevelBt 37". Unlike PackBt, the path has no slash at its end, so children are added with
// "/".
std::string LevelBt(int levelIndex) {
    return kRows + "Row " + std::to_string(levelIndex % 30 / 5) + "/SelectLevelBt " +
           std::to_string(levelIndex);
}
// Gives "" when nothing is found at the path, which fails a comparison with a sprite name. An
// object that is found must carry an Image, as the component is used unchecked.
std::string SpriteOf(const std::string& path) {
    Engine::GameObject* object = Engine::GameObject::Find(path);
    return object != nullptr ? object->GetComponent<Engine::UI::Image>()->activeSprite() : "";
}

class MenuPanels : public MenuScenario {
  protected:
    void OpenPacks() {
        Tap(kHome + "SelectMode 0");
        Settle();
        ASSERT_EQ(CurrentPanel(), "UISelectPackPanel");
    }
    void OpenPack(int pack) {
        OpenPacks();
        Tap(PackBt(pack).substr(0, PackBt(pack).size() - 1));
        Settle();
        ASSERT_EQ(CurrentPanel(), "UISelectLevelPanel");
    }
    // The game on the home screen with a save whose next level is past the last one.
    auto BootPastTheLastLevel() {
        Boot();
        const auto mode = Gameplay()->GetGameplayModeData_Normal();
        mode->SetLevelIndex(Parking()->TotalLevel());
        mode->SetHighestLevelIndex(Parking()->TotalLevel());
        UIManager::Instance()->SwitchPanel(UIHomePanel::Instance());
        Settle();
        return mode;
    }
};

TEST_F(MenuPanels, PackButtonsShowTheSavedProgressAndLocks) {
    // The preferences are written before the scenes load, so the game meets them as an earlier
    // run's save: pack 0 at 12 of 30, pack 1 open and finished, and pack 2 without an entry and so
    // locked.
    Boot(false, [] {
        Engine::PlayerPrefs::SetInt("PackHighestLevelIndex_0", 12);
        Engine::PlayerPrefs::SetInt("Pack_1", 1);
        Engine::PlayerPrefs::SetInt("PackHighestLevelIndex_1", 30);
    });
    OpenPacks();
    EXPECT_EQ(TextOf(PackBt(0) + "Progress_TMP"), "12/30");
    EXPECT_EQ(TextOf(PackBt(0) + "ProgressPercent_TMP"), "40%");
    EXPECT_FALSE(Shown(PackBt(0) + "Icon_Img"));
    // 12 of 30 is 0.4, the same share the label shows as 40%.
    EXPECT_FLOAT_EQ(
        Object(PackBt(0) + "Progress_Bg/Fill_Img")->GetComponent<Engine::UI::Image>()->fillAmount,
        0.4f);
    // A finished pack shows the open icon, a locked one the lock.
    EXPECT_EQ(TextOf(PackBt(1) + "Progress_TMP"), "30/30");
    EXPECT_FALSE(Shown(PackBt(1) + "ProgressPercent_TMP"));
    EXPECT_EQ(SpriteOf(PackBt(1) + "Icon_Img"), "icon_unlock");
    EXPECT_EQ(SpriteOf(PackBt(2) + "Icon_Img"), "lock");

    // A pack whose first level is not in the game says so and changes nothing.
    const int missing = static_cast<int>(UISelectPackPanel::Instance()->Buttons().size());
    // The button count is one past the last pack index. No button stands for that pack, so the
    // handler is called directly.
    UISelectPackPanel::Instance()->OnClick_SelectPackBt(missing);
    Settle();
    EXPECT_EQ(Notice(), "Pack isn't avaliable!");
    // The notice is now the current panel, so the check looks at the topmost menu beneath it
    // instead of at CurrentPanel().
    EXPECT_EQ(UIManager::Instance()->ActiveMenus().back()->gameObject()->name(),
              "UISelectPackPanel");
}

TEST_F(MenuPanels, LevelFacesStarsAndTheOneCurrentLevel) {
    // A highest level index of 4 leaves levels 0 to 4 open and locks the rest from 5 on.
    Boot(false, [] { Engine::PlayerPrefs::SetInt("PackHighestLevelIndex_0", 4); });
    const auto mode = Gameplay()->GetGameplayModeData_Normal();
    // Set after the boot but before the pack is opened, so the level buttons have to pick these
    // values up when their screen shows.
    mode->SetLevelIndex(3);
    mode->GetLevelData(0)->SetStar(2);
    mode->GetLevelData(1)->SetStar(3);
    OpenPack(0);
    Shot("08_levels_progress");
    for (int level = 0; level < 30; ++level) {
        SCOPED_TRACE(level);
        // The current level is asked for first: level 3 also satisfies level <= 4 and would
        // otherwise be expected to look merely open.
        const char* face = level == 3   ? "level_current"
                           : level <= 4 ? "level_open"
                                        : "level_locked";
        EXPECT_EQ(SpriteOf(LevelBt(level)), face);
        EXPECT_EQ(Shown(LevelBt(level) + "/Lock_Img"), level > 4);
    }
    // Star images count from 0, so two stars fill images 0 and 1 and leave image 2 empty, while
    // the three stars of level 1 fill image 2 as well.
    EXPECT_EQ(SpriteOf(LevelBt(0) + "/Star_Img 1"), "star_filled");
    EXPECT_EQ(SpriteOf(LevelBt(0) + "/Star_Img 2"), "star_empty");
    EXPECT_EQ(SpriteOf(LevelBt(1) + "/Star_Img 2"), "star_filled");
    EXPECT_FALSE(Shown(LevelBt(7) + "/Star_Img 0"));

    // The level played next is what Enter plays.
    Key("Return");
    EXPECT_EQ(Parking()->LevelIndex(), 3);
}

TEST_F(MenuPanels, AWatchedAdvertUnlocksThePackAndReturnsToTheList) {
    Boot(/*testMode=*/true);  // in test mode a rewarded advert pays at once
    OpenPacks();
    Tap(PackBt(1).substr(0, PackBt(1).size() - 1));
    Settle();
    ASSERT_TRUE(UIUnlockPackPanel::Instance()->IsActive());
    Tap(std::string(kPopups) + "UIUnlockPackPanel/Card/UnlockNowBt");
    // The reward arrives some frames after the tap, so the test waits for the unlock itself, for
    // up to 120 frames.
    ASSERT_TRUE(StepUntil(
        [] { return Gameplays::Lotrix::GameplayController_Lotrix::IsPackUnlock(1); }, 120));
    Settle();
    EXPECT_FALSE(UIUnlockPackPanel::Instance()->IsActive());
    EXPECT_EQ(CurrentPanel(), "UISelectPackPanel");
    EXPECT_TRUE(Shown(PackBt(1) + "ProgressPercent_TMP")) << "an open pack shows its progress";
    // The pack with index 1 is logged as 02, and exactly once, so a reward paid twice would show
    // here.
    EXPECT_EQ(LogCount("LogEvent: adsreward_unlockpack_02"), 1);
}

// With no advert from the mediation service the player sees the house advert that stands in,
// or is told why nothing shows; either way the pack opens only for an advert watched to its end.
TEST_F(MenuPanels, WithoutAWatchedAdvertThePackStaysLocked) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the game starts.
    Boot(false, [this] { std::ofstream(folder.path / "ads.json") << R"({"noAdvert": true})"; });
    OpenPacks();
    Tap(PackBt(1).substr(0, PackBt(1).size() - 1));
    Settle();
    Tap(std::string(kPopups) + "UIUnlockPackPanel/Card/UnlockNowBt");
    Settle();
    // Another second of frames, so that an unlock arriving late would still be caught.
    Step(60);
    EXPECT_FALSE(Gameplays::Lotrix::GameplayController_Lotrix::IsPackUnlock(1));
    // One of three answers is enough: a full-screen advert, the no-internet panel, or a notice
    // that begins with "Rewarded failed:" (rfind from position 0 matches only at the start).
    const bool shown = MyManager::Plugin::Ads::AdsManager::Instance()->IsShowingAdFullScreen() ||
                       UINoInternetPanel::Instance()->IsActive() ||
                       Notice().rfind("Rewarded failed:", 0) == 0;
    EXPECT_TRUE(shown) << "current: " << CurrentPanel() << ", notice: " << Notice();
    // The prefix leaves out the pack number, so no unlock may be logged for any pack.
    EXPECT_EQ(LogCount("LogEvent: adsreward_unlockpack_"), 0);
}

TEST_F(MenuPanels, ALevelThatFailsToLoadSendsThePlayerHome) {
    Boot(/*testMode=*/true);
    // A level the mode counts but whose file is not there.
    const int missing = Parking()->TotalLevel() + 10;
    // Raises the count past the missing index, so that the level passes for one of the mode's and
    // fails only on loading. With 100 levels, missing is 110 and the count becomes 130.
    // TotalLevel() has to be read before this line.
    Parking()->_totalLevel = missing + 20;
    OpenPack(0);
    UISelectLevelPanel::Instance()->OnClick_SelectLevelBt(missing);
    ASSERT_TRUE(StepUntil([] { return CurrentPanel() == "UINotificationPanel"; }, 300));
    Settle();
    EXPECT_EQ(Notice(), "Load fail");
    Shot("09_load_fail");
    Key("Escape");
    Settle();
    EXPECT_EQ(CurrentPanel(), "UIHomePanel");
    EXPECT_FALSE(Gameplay()->IsPlaying());
}

TEST_F(MenuPanels, ASecondTapDuringTheSwitchChangesNothing) {
    Boot();
    OpenPack(0);
    // Levels 2 and 3 are locked: a tap that reached them would say so.
    Tap(LevelBt(0));
    // Tap steps only two frames, so these taps land while the switch begun by the first one is
    // still under way.
    Tap(LevelBt(1));
    Tap(LevelBt(2));
    ASSERT_TRUE(StepUntil([] { return CurrentPanel() == "UIPlayPanel"; }, 300));
    EXPECT_EQ(Parking()->LevelIndex(), 0);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(LogCount("LogEvent: level_0_"), 1);
}

TEST_F(MenuPanels, ASavePastTheLastLevelOffersARandomLevel) {
    const auto mode = BootPastTheLastLevel();
    const int total = Parking()->TotalLevel();
    EXPECT_EQ(TextOf(kHome + "PlayBt/Level_TMP"), "Level " + std::to_string(total + 1));

    Tap(kHome + "PlayBt");
    Settle();
    ASSERT_TRUE(UIRandomGamePanel::Instance()->IsActive());
    EXPECT_EQ(TextOf(std::string(kPopups) + "UIRandomGamePanel/Card/Ribbon/Title"), "Coming soon");
    EXPECT_EQ(TextOf(std::string(kPopups) + "UIRandomGamePanel/Card/Message_TMP"),
              "You have finished " + std::to_string(total) +
                  " levels\nWe will add more levels next week.");
    EXPECT_TRUE(mode->IsCompletedAllLevel());
    EXPECT_EQ(Parking()->LevelMap(), nullptr) << "no level past the last one is made";
    Shot("10_random_level");

    // Back plays a random level of those there are.
    Key("Escape");
    ASSERT_TRUE(StepUntil([] { return PlayShown(); }, 300));
    EXPECT_TRUE(Gameplay()->IsPlaying());
    EXPECT_GE(Parking()->LevelIndex(), 0);
    EXPECT_LT(Parking()->LevelIndex(), Parking()->TotalLevel());

    UIManager::Instance()->SwitchPanel(UIHomePanel::Instance());
    Settle();
    EXPECT_EQ(TextOf(kHome + "PlayBt/Level_TMP"), "Random level");
}

// A player who has finished every level can have a fresh level made at a chosen difficulty:
// the arrows keep it within 1 to 10, and new level makes one on the worker thread under a line
// that shows its progress, then plays it (one past the last level, no pack of its own).
TEST_F(MenuPanels, AFinishedPlayerGetsAFreshLevelOfTheChosenDifficulty) {
    BootPastTheLastLevel();
    Tap(kHome + "PlayBt");
    Settle();
    ASSERT_TRUE(UIRandomGamePanel::Instance()->IsActive());
    const std::string card = std::string(kPopups) + "UIRandomGamePanel/Card/";
    EXPECT_EQ(TextOf(card + "Difficulty_TMP"), "Difficulty 7");
    for (int tap = 0; tap < 5; ++tap) {
        Tap(card + "HarderBt");
    }
    EXPECT_EQ(TextOf(card + "Difficulty_TMP"), "Difficulty 10") << "never past the hardest";
    for (int tap = 0; tap < 7; ++tap) {
        Tap(card + "EasierBt");
    }
    EXPECT_EQ(TextOf(card + "Difficulty_TMP"), "Difficulty 3");

    Tap(card + "FreshLevelBt");
    Step();
    ASSERT_NE(Object("MadeLevelCanvas"), nullptr);
    EXPECT_TRUE(Shown("MadeLevelCanvas")) << "the progress line shows while it is made";
    EXPECT_EQ(TextOf("MadeLevelCanvas/MadeLevelText").rfind("Making a new level", 0), 0u);
    // Made on a worker thread: waited for by the clock, not by a count of frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!PlayShown() && std::chrono::steady_clock::now() < deadline) {
        Step();
    }
    ASSERT_TRUE(PlayShown());
    EXPECT_FALSE(Shown("MadeLevelCanvas"));
    EXPECT_TRUE(Gameplay()->IsPlaying());
    EXPECT_EQ(Parking()->LevelIndex(), Parking()->TotalLevel()) << "a made level, no shipped one";
    ASSERT_NE(Parking()->LevelMap(), nullptr);
    EXPECT_GT(Parking()->LevelMap()->BestMove(), 1);
    EXPECT_EQ(Notice(), "");
}

TEST_F(MenuPanels, TheNameFieldKeepsACleanName) {
    Boot();
    const auto profile = MyManager::GameCore::Profile::ProfileManager::ProfileData();
    Tap(kHome + "NameTMPIF");
    auto* field = Object(kHome + "NameTMPIF")->GetComponent<Engine::UI::InputField>();
    ASSERT_TRUE(field->isFocused());
    // Thirty presses clear the name the field starts with; any letter left over would fail the
    // exact comparison below.
    for (int i = 0; i < 30; ++i) {
        Key("Backspace");
    }
    // Leading spaces and two control characters, all of which must go. The space after \x1b
    // matters to the compiler too: a hex escape takes every hex digit that follows, so "\x1bB"
    // would swallow the B.
    Engine::Input::QueueText("  Bob\x01 the\x1b Builder");
    Step();
    Key("Return");
    EXPECT_EQ(field->text(), "Bob the Builder");
    EXPECT_EQ(profile->Name(), "Bob the Builder");
    // Looks in the save file on disk, not only at the profile in memory, so the name must have
    // been written when the typing ended.
    EXPECT_NE(SavedCore().find("\"_name\":\"Bob the Builder\""), std::string::npos);
    EXPECT_FALSE(Gameplay()->IsPlaying()) << "the Return that ended the typing pressed play";

    // Escape while typing ends the typing; it does not ask to quit.
    Tap(kHome + "NameTMPIF");
    ASSERT_TRUE(field->isFocused());
    Engine::Input::QueueText("!");
    Step();
    Key("Escape");
    Settle();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(profile->Name(), "Bob the Builder!");
    EXPECT_FALSE(UIQuitGamePanel::Instance()->IsActive());

    // Nothing printable left: a name is made up rather than kept empty.
    UIHomePanel::Instance()->OnEndEdit_NameTMPIF(" \t\x02 ");
    // What follows the prefix is not fixed, so only the start is compared. The field must then
    // show the same made-up name as the profile.
    EXPECT_EQ(profile->Name().rfind("Player ", 0), 0u) << profile->Name();
    EXPECT_EQ(field->text(), profile->Name());
}

TEST_F(MenuPanels, HomeBackAndTheModeButtons) {
    Boot();
    // While the skin-shop hint shows, back waits for it.
    UIHomePanel::Instance()->_tut_SkinShop->SetActive(true);
    Key("Escape");
    Settle();
    EXPECT_FALSE(UIQuitGamePanel::Instance()->IsActive());
    UIHomePanel::Instance()->_tut_SkinShop->SetActive(false);

    Tap(kHome + "SelectMode 1");
    Settle();
    EXPECT_EQ(Notice(), "Coming Soon");
    // The refused tap must leave the chosen mode as it was, not switch to it behind the notice.
    EXPECT_EQ(Gameplay()->GameplayType(), GameplayType::Lotrix);
    Key("Escape");
    Settle();
    EXPECT_EQ(CurrentPanel(), "UIHomePanel");

    // Once the remote record enables the water mode, its button opens it.
    MyManager::GameRemote::GameRemoteData::SetMode_water_enabled(true);
    // The flag changed while the home screen was already open, so the tap itself has to honour the
    // new value.
    Tap(kHome + "SelectMode 1");
    Settle();
    EXPECT_EQ(Gameplay()->GameplayType(), GameplayType::WaterMode);
    EXPECT_TRUE(Gameplay()->IsPlaying());
    EXPECT_EQ(Notice(), "");
}

TEST_F(MenuPanels, TheStartGameLoadingScreenMakesTheLevelThenPlaysIt) {
    Boot();
    UIManager::Instance()->OpenPanel_CreateLevelAtStartGame(GameplayType::Lotrix, 4);
    // No frame is stepped between the call and these two checks: both the screen and the level
    // must be there when the call returns.
    EXPECT_TRUE(MyManager::UI::Menu::UIFakeLoadPanel::Instance()->IsActive());
    EXPECT_EQ(Parking()->LevelIndex(), 4) << "the level is made as the screen opens";
    ASSERT_TRUE(StepUntil([] { return PlayShown(); }, 300));
    EXPECT_TRUE(Gameplay()->IsPlaying());

    // A level that cannot be made is reported, and the screen stays for the player to leave.
    const int missing = Parking()->TotalLevel() + 10;
    Parking()->_totalLevel = missing + 20;
    // Leaves the play screen first, so that PlayShown() below can be true only if the failed level
    // opened it again.
    UIManager::Instance()->SwitchPanel(UIHomePanel::Instance());
    Settle();
    UIManager::Instance()->OpenPanel_CreateLevelAtStartGame(GameplayType::Lotrix, missing);
    ASSERT_TRUE(StepUntil([] { return Notice() == "Load fail"; }, 300));
    EXPECT_TRUE(MyManager::UI::Menu::UIFakeLoadPanel::Instance()->IsActive());
    EXPECT_FALSE(PlayShown());
    EXPECT_FALSE(Gameplay()->IsPlaying());
}

TEST_F(MenuPanels, TheNewVersionPopupOnceARunAndNeverForANewPlayer) {
    using MyManager::UI::Popup::UINewVersionPanel;
    // Leaves the home screen and comes back, because the popup is expected on a return to home.
    // The version is set far above the game's own, so it counts as newer.
    const auto newerVersionThenHome = [this] {
        MyManager::GameRemote::GameRemoteData::SetVersion("99.0.0");
        UIManager::Instance()->SwitchPanel(UISelectPackPanel::Instance());
        Settle();
        UIManager::Instance()->SwitchPanel(UIHomePanel::Instance());
        Settle();
    };
    Boot();
    newerVersionThenHome();
    EXPECT_FALSE(UINewVersionPanel::Instance()->IsActive()) << "a new player is not told";
    // The banner appears even though the popup is held back: a new player can still see that there
    // is an update.
    EXPECT_TRUE(Shown(kHome + "UpdateVersionBanner"));
    EXPECT_FALSE(Shown(kHome + "NewVersionBanner"));
    Shot("11_home_update_banner");

    // Boot replaces the runtime but keeps the data folder, so the save of the first run is found
    // and the player is no longer new. Panels must be fetched through Instance() again after it.
    Boot();  // the player's next run
    newerVersionThenHome();
    ASSERT_TRUE(UINewVersionPanel::Instance()->IsActive());
    Key("Escape");
    Settle();
    EXPECT_FALSE(UINewVersionPanel::Instance()->IsActive());
    // The same trip within the same run, with the newer version still set: the popup has had its
    // one showing and stays closed.
    newerVersionThenHome();
    EXPECT_FALSE(UINewVersionPanel::Instance()->IsActive()) << "once a run";
}

TEST_F(MenuPanels, EveryButtonLabelFitsItsButtonOnOneLine) {
    Boot();
    Engine::GameObject* canvas = Object("GameManager/UICanvas");
    ASSERT_NE(canvas, nullptr);
    int labels = 0;
    for (auto* button : canvas->GetComponentsInChildren<Engine::UI::Button>(true)) {
        Engine::Transform* label = button->transform()->Find("Text");
        auto* text = label != nullptr ? label->GetComponent<Engine::UI::Text>() : nullptr;
        if (text == nullptr || text->text().empty() ||
            text->text().find('\n') != std::string::npos) {
            continue;
        }
        ++labels;
        const float width = text->GetComponent<Engine::UI::RectTransform>()->rect().width;
        EXPECT_LE(text->preferredWidth(), width)
            << button->gameObject()->name() << " \"" << text->text() << "\" wraps";
    }
    EXPECT_GT(labels, 0);
}

}  // namespace
}  // namespace MenuTest
