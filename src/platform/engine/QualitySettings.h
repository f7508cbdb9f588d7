#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace Engine {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

// Rendering quality the game's graphics settings choose; the render layer reads these values
// and listens to `changed` to apply them.
class QualitySettings {
  public:
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra" unless replaced.
    static std::vector<std::string> names();
    static void SetNames(std::vector<std::string> names);
    static int GetQualityLevel();
    // Clamped to the named levels.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

    // 0: no vertical sync; 1: every blank; 2: every second one.
    static int vSyncCount();
    static void SetVSyncCount(int value);
    // Multisampling: 0, 2, 4 or 8 (other values round down to one of these).
    static int antiAliasing();
    static void SetAntiAliasing(int value);
    static float shadowDistance();
    static void SetShadowDistance(float value);
    static ShadowResolution shadowResolution();
    static void SetShadowResolution(ShadowResolution value);
    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality value);
    // Mip levels skipped for every texture: 0 full size, 1 half, 2 quarter, 3 eighth.
    static int globalTextureMipmapLimit();
    static void SetGlobalTextureMipmapLimit(int value);

    // Raised after any value changes.
    static Event<>& changed();
    static void ResetToDefaults();
};

}  // namespace Engine
