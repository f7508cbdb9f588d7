#pragma once

#include "platform/render/Canvas.h"
#include "platform/scene2d/Viewport.h"

namespace Engine {

// Draws a frame of the running scene onto a canvas of the drawable's size: the bars around
// the reference area, the main camera's background, the world renderers by sorting order,
// then the interface canvases. The window and headless hosts both draw through it; it sits
// above both the world renderers and the interface, which know nothing of each other's frame.
class SceneRenderer {
  public:
    static constexpr Color kLetterboxColor{0.0f, 0.0f, 0.0f, 1.0f};

    static void Render(Render::Canvas& canvas, int pixelWidth, int pixelHeight);
};

}  // namespace Engine
