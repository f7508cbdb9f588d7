#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/SafeFile.h"

namespace Engine {

// The running scene as JSON for tests and people: {"objects": [{"path", "name", "active",
// "components", "rect", "text", "sprite"}]}, every object depth-first. "rect" is [x, y, w, h]
// on screen in reference units (1080 x 1920, origin top left) for interface elements and world
// renderers; "text" is a label's or an input field's text; "sprite" the sprite an image or a
// sprite renderer draws.
class SceneDump {
  public:
    static std::string ToJson();
    static WriteError Write(const std::filesystem::path& path);
};

}  // namespace Engine
