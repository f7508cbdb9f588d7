/*
 * Chooses between the UI manager's own back step and taking the panel out by hand.
 */
#include "ui/Menu/OverlayBack.h"

#include "ui/UIManager.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

void StepBack(UIPanelAbstract& panel) {
    UIManager* ui = UIManager::Instance();
    if (!panel._isEnable_BackBt || !panel.IsFree() || ui == nullptr) {
        return;
    }
    // All three must hold; another active menu or an open popup is enough to send the step through
    // BackPanel.
    const bool nothingUnder = ui->GetCurrentPanel() == &panel && ui->ActiveMenus().size() == 1 &&
                              ui->ActivePopups().empty();
    if (!nothingUnder) {
        ui->BackPanel();
        return;
    }
    ui->RemoveActiveMenu(&panel);
    ui->LeavePanel(&panel);
}

}  // namespace MyManager::UI::Menu
