/*
 * Runs a popup that leads on to a random level, home, a freshly made level or the game's link.
 * Back and home act through the panel manager and only while IsFree() holds. The fresh-level
 * button also needs the _makeFreshLevel callback, which receives the difficulty last stored by
 * SetFreshDifficulty.
 */
#include "ui/Popup/UIRandomGamePanel.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "gameplay/GameplayType.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Popup {

using GameCore::Gameplay::GameplayType;

void UIRandomGamePanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
}

void UIRandomGamePanel::OnDestroy() {
    // A panel destroyed after another has taken over instance_ must not clear the newer one's
    // pointer.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UIRandomGamePanel::Setup(const std::string& title, const std::string& message) {
    if (Engine::UI::Text* label = _title_Tmp.Get()) {
        label->SetText(title);
    }
    if (Engine::UI::Text* label = _message_Tmp.Get()) {
        label->SetText(message);
    }
}

void UIRandomGamePanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_OpenPopup();
    }
}

// With the mode marked completed, the level gate picks the random level.
void UIRandomGamePanel::OnClick_BackBt() {
    if (_uIManager != nullptr && _isEnable_BackBt && IsFree()) {
        _uIManager->SwitchPanel_CreateLevelAtPlay(GameplayType::Lotrix, -1);
    }
}

void UIRandomGamePanel::OnClick_HomeBt() {
    if (_uIManager != nullptr && IsFree()) {
        _uIManager->SwitchPanel_CreateLeveAtHome(GameplayType::Lotrix, -1);
    }
}

void UIRandomGamePanel::SetFreshDifficulty(int32_t difficulty) {
    // Clamped before it is stored, so the label and _makeFreshLevel get the same number; a value
    // below kEasiest becomes kEasiest.
    _freshDifficulty = std::clamp(difficulty, kEasiest, kHardest);
    if (Engine::UI::Text* label = _difficulty_Tmp.Get()) {
        label->SetText("Difficulty " + std::to_string(_freshDifficulty));
    }
}

// The level is made on a worker thread with its progress shown; the panel closes at once.
void UIRandomGamePanel::OnClick_FreshLevelBt() {
    // Calling an empty std::function throws, so without a callback the click does nothing and the
    // panel stays open.
    if (_uIManager == nullptr || !IsFree() || !_makeFreshLevel) {
        return;
    }
    _uIManager->ClosePanel(this);
    _makeFreshLevel(_freshDifficulty);
}

void UIRandomGamePanel::OnClick_MoreGameBt() {
    GameManager::OpenURL(GameManager::GgGameLink());
    // Only the closing needs the manager; the link opens without it.
    if (_uIManager != nullptr) {
        _uIManager->ClosePanel(this);
    }
}

}  // namespace MyManager::UI::Popup
