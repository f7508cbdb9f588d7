#pragma once

#include "platform/scene2d/DrawContext.h"

namespace Engine::UI {

class Canvas;

// Draws the interface canvases over the world: each canvas's hierarchy depth-first, an
// element's graphics before its children, clipped by RectMask2D and faded by CanvasGroup.
class InterfaceRenderer {
  public:
    // Lays the interface out, then draws every canvas by sorting order.
    static void DrawAll(DrawContext& context);
    static void Draw(DrawContext& context, Canvas& canvas);
};

}  // namespace Engine::UI
