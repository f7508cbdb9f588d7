#pragma once

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Runs the interface layout: from each canvas down, an element first fits its own size, then
// its layout group places its children, then the children do the same.
class LayoutRebuilder {
  public:
    static void RebuildAll();
    static void Rebuild(GameObject* root);
};

}  // namespace Engine::UI
