/*
 * Drives the home screen: each opening refreshes the caption, the popup, the banners and the shop
 * and wheel buttons, and the handlers lead on to other screens or into a level. Starting a level
 * follows a fixed order: check that the interface and gameplay are free, set the gameplay type,
 * update the interface and the controller, then play or create the level. The panels owned
 * elsewhere are looked up each time they are needed, so they may be handed in after this screen
 * has been set up.
 */
#include "ui/Menu/UIHomePanel.h"

#include "core/GameManager.h"
#include "economy/Profile/CharacterNameGeneration.h"
#include "economy/Profile/PlayerName.h"
#include "economy/Profile/ProfileManager.h"
#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "gameplay/GameplayManager.h"
#include "modes/watersort/GamePlayController_WaterSort.h"
#include "persistence/GameSetting/GameSettingManager.h"
#include "services/GameRemote/GameRemoteManager.h"
#include "ui/Menu/UISelectPackPanel.h"
#include "ui/Menu/UISettingPanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/Popup/UIQuitGamePanel.h"
#include "ui/UIManager.h"
#include "ui/Utilities/SetShown.h"

namespace MyManager::UI::Menu {
namespace {

using GameCore::Gameplay::GameplayManager;
using GameCore::Gameplay::GameplayType;

// With no remote manager the running build counts as the latest.
bool IsLasestVersion() {
    const auto* remote = GameRemote::GameRemoteManager::Instance();
    return remote == nullptr || remote->IsLasestVersion();
}

UIPanelAbstract* Find(const std::function<UIPanelAbstract*()>& lookup) {
    // Calling an empty std::function throws, so an unset lookup is answered as "no panel" here and
    // callers need only the null check.
    return lookup ? lookup() : nullptr;
}

// Nothing may start while a level is being built, cleared or ended.
bool GameplayIsBusy(const GameplayManager& gameplay) {
    return gameplay.IsLoading() || gameplay.IsUnloading() || gameplay.IsEnding();
}

}  // namespace

void UIHomePanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    _isOpened_NewVersionPanel = false;
}

void UIHomePanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UIHomePanel::LateStart() {
    UIPanelAbstract::LateStart();
    ShowName();
}

void UIHomePanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    ShowPlayCaption();
    ShowNewVersionPopup();
    ShowBanners();
    // Checked at each opening, so a button appears the next time the screen opens after its panel
    // has become available.
    SetShown(_skinBt_Obj, Find(_skinShopPanel) != nullptr);
    SetShown(_spinBt_Obj, Find(_spinRewardPanel) != nullptr);
}

void UIHomePanel::ShowPlayCaption() {
    Engine::UI::Text* caption = _level_TMP.Get();
    const GameplayManager* gameplay = GameplayManager::Instance();
    const auto mode = gameplay != nullptr ? gameplay->GetGameplayModeData_Normal() : nullptr;
    if (caption == nullptr || mode == nullptr) {
        return;
    }
    // The level index counts from 0 and the caption from 1: index 6 reads "Level 7". Once all
    // levels are completed there is no number to show.
    caption->SetText(mode->IsCompletedAllLevel()
                         ? std::string(_randomLevel_Text)
                         : "Level " + std::to_string(static_cast<int>(mode->LevelIndex()) + 1));
}

void UIHomePanel::ShowNewVersionPopup() {
    if (GameSetting::GameSettingManager::IsNewPlayer() || IsLasestVersion() ||
        _isOpened_NewVersionPanel || _uIManager == nullptr) {
        return;
    }
    if (UIPanelAbstract* popup = Find(_newVersionPanel)) {
        // Marked only once a popup has been found, so an opening without one leaves the chance for
        // a later opening.
        _isOpened_NewVersionPanel = true;
        _uIManager->OpenPanel(popup);
    }
}

void UIHomePanel::ShowBanners() {
    const bool latest = IsLasestVersion();
    // The two conditions exclude each other, so at most one banner shows; the scene's switches can
    // turn off either.
    SetShown(_newVersionBanner_Obj, _isEnable_ShowNewVersionBanner && latest);
    SetShown(_updateVersionBanner_Obj, _isEnable_ShowUpdateVersionBanner && !latest);
}

void UIHomePanel::ShowName() {
    Engine::UI::InputField* field = _name_TMPIF.Get();
    const auto profile = GameCore::Profile::ProfileManager::ProfileData();
    if (field != nullptr && profile != nullptr) {
        field->SetText(profile->Name());
    }
}

void UIHomePanel::OnClick_BackBt() {
    // Back does nothing while the skin shop hint is on screen, or when the scene disallows
    // quitting.
    const Engine::GameObject* hint = _tut_SkinShop.Get();
    if ((hint != nullptr && hint->activeInHierarchy()) || !_isAllowQuitPanel ||
        _uIManager == nullptr) {
        return;
    }
    _uIManager->OpenPanel(Popup::UIQuitGamePanel::Instance());
}

void UIHomePanel::OnClick_PlayBt(int /*gameplayType_Index*/) {
    GameplayManager* gameplay = GameplayManager::Instance();
    // These checks come before the gameplay type is changed, so a refused click leaves the chosen
    // mode as it was.
    if (_uIManager == nullptr || gameplay == nullptr || !_uIManager->IsFree() || !IsFree() ||
        GameplayIsBusy(*gameplay)) {
        return;
    }
    // The play button always plays the parking puzzle, whichever mode was chosen last.
    gameplay->SetGameplayType(GameplayType::Lotrix);
    _uIManager->UpdateUI();
    gameplay->UpdateController();
    const auto* controller = gameplay->GameplayControllerAbstract();
    // Read after UpdateController, so this is the parking mode's controller. A level counts as
    // prepared when it exists and has been neither started nor ended; a level in play or already
    // finished goes to the gate below instead.
    const bool prepared = controller != nullptr && controller->Level() != nullptr &&
                          !gameplay->IsPlaying() && !gameplay->IsEnded();
    if (prepared) {
        _uIManager->OnClick_PlayBt();
        return;
    }
    // No level waits behind the home screen: the player's next one is made through the gate,
    // which also answers a save whose next level is past the last one.
    _uIManager->SwitchPanel_CreateLevelAtPlay(GameplayType::Lotrix, -1);
}

void UIHomePanel::OnClick_SelectMode(int mode) {
    GameplayManager* gameplay = GameplayManager::Instance();
    // Whether gameplay is busy is not asked here but in the water branch, the only one that
    // creates a level; the pack list opens even while a level is loading or clearing.
    if (_uIManager == nullptr || gameplay == nullptr || !_uIManager->IsFree() || !IsFree()) {
        return;
    }
    if (mode == 0) {
        gameplay->SetGameplayType(GameplayType::Lotrix);
        _uIManager->UpdateUI();
        _uIManager->SwitchPanel(UISelectPackPanel::Instance());
    } else if (mode == 1 && GamePlayController_WaterSort::IsModeWaterEnabled()) {
        if (GameplayIsBusy(*gameplay)) {
            return;
        }
        gameplay->SetGameplayType(GameplayType::WaterMode);
        _uIManager->UpdateUI();
        // The gate builds the level with the current controller: it must be the water one.
        gameplay->UpdateController();
        _uIManager->SwitchPanel_CreateLevelAtPlay(GameplayType::WaterMode, -1);
    } else if (mode == 1) {
        // The water mode is switched off: the player is told so, and the gameplay type stays what
        // it was.
        if (auto* notification = Popup::UINotificationPanel::Instance()) {
            notification->Setup(_comingSoon_Text);
            _uIManager->OpenPanel(notification);
        }
    }
    // Brings the controller in line with the type chosen above. The busy return in the water
    // branch skips this, so the controller is left alone while a level is being built or cleared.
    gameplay->UpdateController();
}

void UIHomePanel::OnClick_SkinShopPanelBt() {
    UIPanelAbstract* shop = Find(_skinShopPanel);
    if (shop == nullptr || _uIManager == nullptr) {
        return;
    }
    SetShown(_playBt_Obj, true);
    _uIManager->SwitchPanel(shop);
}

void UIHomePanel::OnClick_SpinRewardBt() {
    if (UIPanelAbstract* wheel = Find(_spinRewardPanel); wheel != nullptr && _uIManager) {
        _uIManager->SwitchPanel(wheel);
    }
}

void UIHomePanel::OnClick_SettingBt() {
    if (_uIManager != nullptr) {
        _uIManager->OpenPanel(UISettingPanel::Instance());
    }
}

void UIHomePanel::OnEndEdit_NameTMPIF(const std::string& value) {
    std::string name = GameCore::Profile::CleanPlayerName(value);
    if (name.empty()) {
        name = Utilities::Character::CharacterNameGeneration::GetRandomPlayerName();
    }
    if (Engine::UI::InputField* field = _name_TMPIF.Get()) {
        field->SetText(name);
    }
    const auto profile = GameCore::Profile::ProfileManager::ProfileData();
    // The field has already been given the cleaned text, so typing that cleans down to the stored
    // name corrects what is shown without a needless save.
    if (profile == nullptr || profile->Name() == name) {
        return;
    }
    profile->SetName(name);
    // The new name is kept even if the game goes down before the next save point.
    GameManager::SaveGameData_Handle();
}

}  // namespace MyManager::UI::Menu
