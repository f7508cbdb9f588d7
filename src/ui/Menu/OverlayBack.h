#pragma once

namespace MyManager::UI {
class UIPanelAbstract;
}

namespace MyManager::UI::Menu {

// One step back from `panel`: to the screen under it, or, opened over the play field with no
// panel under it, the panel simply leaves (and leaves the menu history).
void StepBack(UIPanelAbstract& panel);

}  // namespace MyManager::UI::Menu
