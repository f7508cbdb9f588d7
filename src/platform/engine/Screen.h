#pragma once

#include "platform/engine/Event.h"

namespace Engine {

// The render resolution the game asks for. The window host follows it and reports the size it
// really got with SetActualSize.
class Screen {
  public:
    static int width();
    static int height();
    static bool fullScreen();
    // Non-positive sizes are ignored.
    static void SetResolution(int width, int height, bool fullScreen);
    // Raised with the new size after SetResolution (the host resizes its window).
    static Event<int, int, bool>& resolutionChanged();
    // The host's report of the drawable size; changes width/height without raising.
    static void SetActualSize(int width, int height);
    static void ResetToDefaults();
};

}  // namespace Engine
