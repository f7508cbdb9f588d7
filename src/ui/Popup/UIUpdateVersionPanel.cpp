/*
 * Keeps the popup reachable through a static pointer from Initialized to OnDestroy, plays the
 * popup sound on opening and changes the label's text. Destruction clears the pointer only while
 * it still names this object, so a newer instance stays reachable.
 */
#include "ui/Popup/UIUpdateVersionPanel.h"

#include "ui/UIManager.h"

namespace MyManager::UI::Popup {

void UIUpdateVersionPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
}

void UIUpdateVersionPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UIUpdateVersionPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_OpenPopup();
    }
}

void UIUpdateVersionPanel::Setup(const std::string& message) {
    if (message.empty()) {
        return;
    }
    if (Engine::UI::Text* label = _message_Tmp.Get()) {
        label->SetText(message);
    }
}

}  // namespace MyManager::UI::Popup
