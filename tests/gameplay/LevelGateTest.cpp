#include <gtest/gtest.h>

#include "gameplay/GameplayFixture.h"
#include "monetisation/Ads/AdsManager.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/Popup/UIRandomGamePanel.h"
#include "ui/UIManager.h"

namespace GameplayTest {
namespace {

using MyManager::UI::UIManager;
using MyManager::UI::Popup::UINotificationPanel;
using MyManager::UI::Popup::UIRandomGamePanel;

// The panel manager's level gate over the test modes, with the game's popups.
class LevelGate : public GameplayFixture {
  protected:
    void SetUp() override {
        StartGame({{GameplayType::Lotrix, 3}});
        for (int i = 0; i < 3; ++i) {
            WriteLevel(GameplayType::Lotrix, i);
        }
        ui_ = UIManager::Instance();
        ASSERT_NE(ui_, nullptr);
        ASSERT_NE(UINotificationPanel::Instance(), nullptr);
    }
    // The message on the notification popup, or "" when it is closed.
    std::string Shown() const {
        const UINotificationPanel* popup = UINotificationPanel::Instance();
        return popup->IsActive() ? popup->_message_Tmp->text() : "";
    }
    // The message of the random-level popup (every level done), or "" when it is closed.
    static std::string Finished() {
        const UIRandomGamePanel* popup = UIRandomGamePanel::Instance();
        return popup->IsActive() ? popup->_message_Tmp->text() : "";
    }
    UIManager* ui_ = nullptr;
};

TEST_F(LevelGate, AModeThatIsNotInTheGameSaysComingSoon) {
    ui_->SwitchPanel_CreateLevelAtPlay(GameplayType::WaterMode, 0);
    EXPECT_EQ(Shown(), UIManager::_modeIsUnavailableSub_Text);
    EXPECT_EQ(UINotificationPanel::Instance()->_title_Tmp->text(), "Coming soon");
}

TEST_F(LevelGate, ALockedLevelNamesTheLevelToFinish) {
    Controller()->SetIsEnable_LockParam(true);
    ui_->SwitchPanel_CreateLevelAtPlay(GameplayType::Lotrix, 2);
    EXPECT_EQ(Shown(),
              "Finish level " + std::to_string(Controller()->GetLevelRequire(2)) + " to unlock");
    EXPECT_TRUE(modeLog_->calls.empty()) << "no level is created";
}

TEST_F(LevelGate, ALevelPastTheLastMarksTheModeCompleted) {
    ui_->SwitchPanel_CreateLevelAtPlay(GameplayType::Lotrix, 3);
    EXPECT_TRUE(Controller()->GameplayModeData()->IsCompletedAllLevel());
    EXPECT_EQ(Finished(), "You have finished 0 levels\nWe will add more levels next week.");
    EXPECT_EQ(UIRandomGamePanel::Instance()->_title_Tmp->text(), "Coming soon");
}

TEST_F(LevelGate, AnOpenLevelIsCreatedAndStarted) {
    ui_->SwitchPanel_CreateLevelAtPlay(GameplayType::Lotrix, 1);
    EXPECT_TRUE(StepFramesUntil([this] { return gameplay_->LevelIndex() == 1; }));
    EXPECT_EQ(Shown(), "");
    EXPECT_NE(std::find(modeLog_->calls.begin(), modeLog_->calls.end(), "StartLevel(false)"),
              modeLog_->calls.end());
}

// The start-game entry used to ask again with the same level for as long as it was missing:
// a save whose level is past the last one hung the game there.
TEST_F(LevelGate, AtTheStartAMissingLevelGoesToARandomOneInsteadOfLoopingForever) {
    ui_->OpenPanel_CreateLevelAtStartGame(GameplayType::Lotrix, 7);
    StepFrames(5);
    EXPECT_TRUE(Controller()->GameplayModeData()->IsCompletedAllLevel());
    EXPECT_GE(gameplay_->LevelIndex(), 0);
    EXPECT_LT(gameplay_->LevelIndex(), 3);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Finished(), "");
}

TEST_F(LevelGate, AtTheStartAModeWithNoPlayableLevelSaysSoOnce) {
    Controller()->SetTotalLevel(0);
    ui_->OpenPanel_CreateLevelAtStartGame(GameplayType::Lotrix, 0);
    EXPECT_NE(Finished().find("We will add more levels"), std::string::npos);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(modeLog_->calls.empty());
}

TEST_F(LevelGate, ARewardedAdvertWithNoAdvertManagerEndsInAPopup) {
    Engine::Object::Destroy(MyManager::Plugin::Ads::AdsManager::Instance()->gameObject());
    StepFrames(1);
    ui_->ShowAdRewarded(1);
    EXPECT_EQ(Shown(), "Rewarded failed:\nUnknown.");
}

}  // namespace
}  // namespace GameplayTest
