#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

// The root of an interface: its object's RectTransform covers the whole reference screen and
// every interface element below it is drawn over the world, in hierarchy order (later
// siblings on top). Canvases draw by ascending sorting order.
class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The interface camera of a ScreenSpaceCamera canvas (for world points of interface
    // elements); the drawing does not depend on it.
    Camera* worldCamera = nullptr;
    int sortingOrder = 0;

    RectTransform* rectTransform() const;

    // Every enabled root canvas on an active object, by ascending sorting order (ties in
    // enabling order).
    static std::vector<Canvas*> SortedCanvases();

    std::string TypeName() const override { return "Canvas"; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
