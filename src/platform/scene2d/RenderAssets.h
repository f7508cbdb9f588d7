#pragma once

#include <memory>

#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteCache.h"

namespace Engine {

// The fonts and the sprite cache every drawing component shares; made on first use, on the
// drawing thread (the main thread).
class RenderAssets {
  public:
    static Render::FontLibrary& Fonts();
    static Render::SpriteCache& Sprites();
    // Drops both (the next use makes them again).
    static void Release();
};

}  // namespace Engine
