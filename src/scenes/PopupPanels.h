#pragma once

namespace Engine {
class Transform;
}

namespace Scenes {

// The rate, new-version and update-version popups, in that order, under the popup parent.
void AddPopupPanels(Engine::Transform* popups);

}  // namespace Scenes
