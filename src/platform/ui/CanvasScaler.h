#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine::UI {

// States the resolution the interface is designed at. The hosts fit the 1080 x 1920 reference
// to the window (letterboxed), so every canvas is laid out in those units whatever the window.
class CanvasScaler : public Component {
  public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height; with letterboxing both match.
    float matchWidthOrHeight = 0.5f;

    std::string TypeName() const override { return "CanvasScaler"; }
};

}  // namespace Engine::UI
