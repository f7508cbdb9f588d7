// The whole game booted headless into parking level 1 (its play screen), with the panels opened and
// closed by taps and keys through the event system, as a player would; screenshots of each screen
// land in the build folder's "panels" directory.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "persistence/GameSetting/Audio/AudioSettingData.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/GameSetting/Graphic/GraphicSettingData.h"
#include "persistence/SaveFileCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/InterfaceScenario.h"
#include "ui/Menu/UISettingPanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/Popup/UIQuitGamePanel.h"
#include "ui/UIManager.h"

namespace UiTest {
namespace {

using MyManager::GameSetting::GameSettingData;
using MyManager::UI::UIManager;
using MyManager::UI::UIPanelAbstract;
using MyManager::UI::Menu::UISettingPanel;
using MyManager::UI::Popup::UINotificationPanel;
using MyManager::UI::Popup::UIQuitGamePanel;

class PanelScenario : public InterfaceScenario {
  protected:
    PanelScenario() : InterfaceScenario("panels") {}

    // The settings file as the game wrote it.
    std::string SavedSettings() {
        std::ifstream in(folder.path / "SettingData.bin", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        return MyManager::GameCore::SaveFileCodec::Read(
                   bytes.str(), MyManager::GameCore::SaveFileCodec::Payload::PlainText, error)
            .value_or("");
    }
};

TEST_F(PanelScenario, SettingsQuitAndNotificationsThroughTapsAndKeys) {
    Boot(1);
    Shot("01_play");
    UISettingPanel* settings = UISettingPanel::Instance();
    ASSERT_NE(settings, nullptr);

    // The play screen's gear opens the settings; the level waits under them. Every switch
    // answers at once and is saved.
    UIPanelAbstract* play = UIManager::Instance()->GetCurrentPanel();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->gameObject()->name(), "UIPlayPanel");
    Tap("GameManager/UICanvas/Menus/UIPlayPanel/SettingBt");
    Settle();
    ASSERT_TRUE(settings->IsActive());
    EXPECT_TRUE(Gameplay()->IsPausing());
    Shot("02_settings");
    const int quality = Engine::QualitySettings::GetQualityLevel();
    Tap("GameManager/UICanvas/Menus/UISettingPanel/Card/Switches/SoundBt");
    Tap("GameManager/UICanvas/Menus/UISettingPanel/Card/Switches/MusicBt");
    Tap("GameManager/UICanvas/Menus/UISettingPanel/Card/Switches/VibartionBt");
    Tap("GameManager/UICanvas/Menus/UISettingPanel/Card/Switches/HDQuality");
    const auto audio = GameSettingData::AudioSettingData();
    EXPECT_FALSE(audio->_isEnable_SFXGameplay);
    EXPECT_FALSE(audio->_isEnable_SFXUI) << "one switch for both sound channels";
    EXPECT_FALSE(audio->_isEnable_BGM);
    EXPECT_FALSE(GameSettingData::IsEnable_Vibration());
    EXPECT_FALSE(GameSettingData::GraphicSettingData()->_isHDQuality);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0) << "was " << quality;
    const std::string saved = SavedSettings();
    EXPECT_NE(saved.find("\"_isEnable_SFXGameplay\":false"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"_isEnable_Vibration\":false"), std::string::npos);
    EXPECT_NE(saved.find("\"_isHDQuality\":false"), std::string::npos);
    auto* soundIcon = Engine::GameObject::Find(
        "GameManager/UICanvas/Menus/UISettingPanel/Card/Switches/SoundBt/Icon_Img");
    ASSERT_NE(soundIcon, nullptr);
    EXPECT_EQ(soundIcon->GetComponent<Engine::UI::Image>()->sprite, "icon_sound_off");
    Shot("03_settings_off");
    Tap("GameManager/UICanvas/Menus/UISettingPanel/Card/Switches/SoundBt");
    EXPECT_TRUE(audio->_isEnable_SFXGameplay);
    EXPECT_EQ(audio->_volume_SFXUI, 1.0f);

    // The keyboard alone: Tab lands on the default (close) button, then wraps to the first
    // switch; Enter flips it.
    Key("Tab");
    Key("Tab");
    Shot("03b_settings_focus");
    Key("Return");
    EXPECT_TRUE(audio->_isEnable_BGM);

    // Escape goes back to the play screen and the level plays on.
    Key("Escape");
    Settle();
    EXPECT_FALSE(settings->IsActive());
    EXPECT_EQ(UIManager::Instance()->GetCurrentPanel(), play);
    EXPECT_TRUE(play->IsActive());
    EXPECT_FALSE(Gameplay()->IsPausing());
    EXPECT_TRUE(ParkingTest::GameplayController_Lotrix::IsPlaying());

    // The quit popup (the home screen's answer to Escape) over the play screen: Enter stays in
    // the game.
    UIManager::Instance()->OpenPanel(UIQuitGamePanel::Instance());
    Settle();
    ASSERT_TRUE(UIQuitGamePanel::Instance()->IsActive());
    Shot("04_quit");
    Key("Return");
    Settle();
    EXPECT_FALSE(UIQuitGamePanel::Instance()->IsActive());
    EXPECT_EQ(UIManager::Instance()->GetCurrentPanel(), play);

    // Two messages: the first shows, OK shows the second, OK again closes.
    UINotificationPanel* notification = UINotificationPanel::Instance();
    notification->Setup("Lock", "Finish level 3 to unlock");
    notification->Setup("Coming soon", "Second message");
    UIManager::Instance()->OpenPanel(notification);
    Settle();
    Shot("05_notification");
    const auto* message = notification->_message_Tmp.Get();
    EXPECT_EQ(message->text(), "Finish level 3 to unlock");
    Tap("GameManager/UICanvas/Popups/UINotificationPanel/Card/BackBt");
    EXPECT_EQ(message->text(), "Second message");
    EXPECT_TRUE(notification->IsActive());
    Tap("GameManager/UICanvas/Popups/UINotificationPanel/Card/BackBt");
    Settle();
    EXPECT_FALSE(notification->IsActive());

    // The level still plays to its win after all this.
    PlayStoredSolution();
    EXPECT_TRUE(map->DoWin());
}

}  // namespace
}  // namespace UiTest
