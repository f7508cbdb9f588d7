#pragma once

#include <filesystem>

#include "platform/engine/SafeFile.h"
#include "platform/render/Bitmap.h"

namespace Engine {

// Draws the current scene into a picture of the given pixel size, as a window of that size
// would show it.
class FrameCapture {
  public:
    static Render::Bitmap Draw(int pixelWidth, int pixelHeight);
    static WriteError WritePng(const std::filesystem::path& path, int pixelWidth, int pixelHeight);
};

}  // namespace Engine
