#pragma once

namespace Engine {
class Transform;
}

namespace Scenes {

// The play, win and lose screens of both modes under the menu parent, in that order: for each
// kind the parking panel ("UIPlayPanel") and then the water-sort one ("UIPlayPanel 1"). Each
// panel joins the manager's per-mode lists when it registers; once the game runs, the end of a
// level is wired to the current mode's win and lose screens.
void AddPlayPanels(Engine::Transform* menus);

}  // namespace Scenes
