#pragma once

namespace Engine {
class Transform;
}
namespace MyManager::UI::Menu {
class UISelectLevelPanel;
class UISelectPackPanel;
}  // namespace MyManager::UI::Menu

namespace Scenes {

// The pack list of the parking mode; its buttons are made when the interface starts, one per
// pack the mode has.
MyManager::UI::Menu::UISelectPackPanel* BuildSelectPackPanel(Engine::Transform* menus);
// The level grid: six rows of five levels.
MyManager::UI::Menu::UISelectLevelPanel* BuildSelectLevelPanel(Engine::Transform* menus);

}  // namespace Scenes
