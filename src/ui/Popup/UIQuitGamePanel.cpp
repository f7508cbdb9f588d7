/*
 * Asks for confirmation through the panel it inherits and hands the quit itself to GameManager;
 * Initialized and OnDestroy keep the shared instance pointer.
 */
#include "ui/Popup/UIQuitGamePanel.h"

#include "core/GameManager.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Popup {

void UIQuitGamePanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
}

void UIQuitGamePanel::OnDestroy() {
    // A newer panel may have registered since, and its pointer must survive.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UIQuitGamePanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_OpenPopup();
    }
}

void UIQuitGamePanel::OnClick_QuitGameBt() {
    GameManager::QuitGame();
}

}  // namespace MyManager::UI::Popup
