/*
 * Fills in the version label at start and decides what Back does. With another screen or popup in
 * play the base class handles the step; otherwise the panel takes itself off the active menus and
 * leaves.
 */
#include "ui/Menu/UISettingPanel.h"

#include "platform/engine/Application.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {

void UISettingPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    if (Engine::UI::Text* version = _version_TMP.Get()) {
        version->SetText("Ver " + Engine::Application::version());
    }
}

void UISettingPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UISettingPanel::OnClick_BackBt() {
    if (!_isEnable_BackBt || !IsFree() || _uIManager == nullptr) {
        return;
    }
    // All three conditions are needed: a popup over this panel, or a second active menu, still
    // leaves something for the base class to go back to.
    const bool nothingUnder = _uIManager->GetCurrentPanel() == this &&
                              _uIManager->ActiveMenus().size() == 1 &&
                              _uIManager->ActivePopups().empty();
    if (!nothingUnder) {
        UIPanelAbstract::OnClick_BackBt();
        return;
    }
    // No screen to go back to: the player is returned to the play field below.
    _uIManager->RemoveActiveMenu(this);
    _uIManager->LeavePanel(this);
}

}  // namespace MyManager::UI::Menu
