#pragma once

namespace Engine {
class Transform;
}
namespace MyManager::UI {
class UIManager;
}
namespace MyManager::UI::Menu {
class UIHomePanel;
class UILoadLevelPanel;
class UIFakeLoadPanel;
class UISelectLevelPanel;
}  // namespace MyManager::UI::Menu

namespace Scenes {

// The screens that lead the player from the first screen into a level.
struct MenuPanels {
    MyManager::UI::Menu::UIHomePanel* home = nullptr;
    MyManager::UI::Menu::UILoadLevelPanel* loading = nullptr;
    MyManager::UI::Menu::UIFakeLoadPanel* fakeLoading = nullptr;
    MyManager::UI::Menu::UISelectLevelPanel* selectLevel = nullptr;
};

// Under the menu parent, in this order (their ids): home, pack list, level grid, loading screen,
// start-game loading screen.
MenuPanels BuildMenuPanels(Engine::Transform* menus);
// Under the popup parent, in this order: the random-level popup and the unlock-pack popup.
void BuildMenuPopups(Engine::Transform* popups);
// Tells the panel manager which screens are home and loading, and the parking mode's level grid;
// hands the home screen the new-version popup.
void WireMenuPanels(MyManager::UI::UIManager* manager, const MenuPanels& panels);

}  // namespace Scenes
