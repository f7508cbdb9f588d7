/*
 * Turns taps on the switches into changes of the settings record and draws the faces from that
 * record. Each handler reads the current flag, applies the opposite and ends in AfterChange, which
 * redraws and then saves. No switch state is kept here, so the faces are right only if the record
 * has changed by the time AfterChange runs.
 */
#include "ui/Menu/UISetting_BasicPanel.h"

#include "core/GameManager.h"
#include "persistence/GameSetting/Audio/AudioSettingData.h"
#include "persistence/GameSetting/Audio/AudioSettingManager.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/GameSetting/GameSettingManager.h"
#include "persistence/GameSetting/Graphic/GraphicSettingData.h"
#include "persistence/GameSetting/Graphic/GraphicSettingManager.h"
#include "platform/ui/Image.h"
#include "ui/Menu/UISettingPanel.h"

namespace MyManager::UI::Menu {
namespace {

using GameSetting::GameSettingData;
using GameSetting::Audio::AudioSettingManager;

void Show(const Engine::Ref<Engine::UI::Image>& image, bool on, const std::string& onSprite,
          const std::string& offSprite) {
    // An image the scene did not set is skipped, so the other switches still update.
    if (Engine::UI::Image* target = image.Get()) {
        target->sprite = on ? onSprite : offSprite;
    }
}

}  // namespace

void UISetting_BasicPanel::OnEnable() {
    const UISettingPanel* panel = UISettingPanel::Instance();
    // The component can be enabled before the settings panel is initialized; drawing waits until
    // it is.
    if (panel != nullptr && panel->IsInitialized()) {
        UpdateUI();
    }
}

void UISetting_BasicPanel::UpdateUI() {
    const auto audio = GameSettingData::AudioSettingData();
    const auto graphic = GameSettingData::GraphicSettingData();
    // A missing audio or graphic record is drawn as on, while the matching handlers ignore taps
    // until the record exists.
    Show(_soundBt_Img, audio == nullptr || audio->_isEnable_SFXGameplay, _soundOnSpr, _soundOffSpr);
    Show(_musicBt_Img, audio == nullptr || audio->_isEnable_BGM, _musicOnSpr, _musicOffSpr);
    Show(_vibartionBt_Img, GameSettingData::IsEnable_Vibration(), _vibrationOnSpr,
         _vibrationOffSpr);
    Show(_hdQualityBt_Img, graphic == nullptr || graphic->_isHDQuality, _onSpr, _offSpr);
}

void UISetting_BasicPanel::OnClick_MusicBt() {
    const auto audio = GameSettingData::AudioSettingData();
    if (audio == nullptr) {
        return;
    }
    // The volume serves as the switch: 0 turns the music off and 1 turns it on, with no level in
    // between.
    AudioSettingManager::ChangeVolume_BGMAudio(audio->_isEnable_BGM ? 0.0f : 1.0f);
    AfterChange();
}

// One switch for both sound-effect channels: the game's own sounds and the interface's.
void UISetting_BasicPanel::OnClick_SoundBt() {
    const auto audio = GameSettingData::AudioSettingData();
    if (audio == nullptr) {
        return;
    }
    // The gameplay flag decides for both channels, so they end up equal: gameplay on with
    // interface sounds off sends 0 to both.
    const float volume = audio->_isEnable_SFXGameplay ? 0.0f : 1.0f;
    AudioSettingManager::ChangeVolume_SFXGameplayAudio(volume);
    AudioSettingManager::ChangeVolume_SFXUIAudio(volume);
    AfterChange();
}

void UISetting_BasicPanel::OnClick_VibartionBt() {
    GameSetting::GameSettingManager::ChangeVibration(!GameSettingData::IsEnable_Vibration());
    AfterChange();
}

void UISetting_BasicPanel::OnClick_HDQuality() {
    const auto graphic = GameSettingData::GraphicSettingData();
    if (graphic == nullptr) {
        return;
    }
    // The handler below is passed no value, so the new choice must be in the record before it is
    // called.
    graphic->_isHDQuality = !graphic->_isHDQuality;
    GameSetting::Graphic::GraphicSettingManager::ChangeQuality_Handle();
    AfterChange();
}

// A switch the player flips is kept even if the game goes down before the next save point.
// (The button's own click sound has played.)
void UISetting_BasicPanel::AfterChange() {
    UpdateUI();
    GameManager::SaveGameData_Handle();
}

}  // namespace MyManager::UI::Menu
