/*
 * Keeps the shared instance pointer from Initialized to OnDestroy and plays the popup sound on
 * opening when a manager is set; the rest comes from UIPanelAbstract.
 */
#include "ui/Popup/UINoInternetPanel.h"

#include "ui/UIManager.h"

namespace MyManager::UI::Popup {

void UINoInternetPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
}

void UINoInternetPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UINoInternetPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_OpenPopup();
    }
}

}  // namespace MyManager::UI::Popup
