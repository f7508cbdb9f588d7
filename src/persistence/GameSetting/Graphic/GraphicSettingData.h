#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/JsonFields.h"

namespace MyManager::GameSetting::Graphic {

// Default leaves the engine's shadow setting as it is.
enum class Graphic_ShadowQuality : std::int32_t { Default = -1, Low = 0, Medium = 1, High = 2 };
enum class Graphic_TextureQuality : std::int32_t {
    Default = 0,
    VeryLow = 1,
    Low = 2,
    Medium = 3,
    High = 4,
    VeryHigh = 5
};
enum class Graphic_ModelQuality : std::int32_t { Default = 0, Low = 1, Medium = 2, High = 3 };
enum class Graphic_EffectQuality : std::int32_t { None = 0, Low = 1, Medium = 2, High = 3 };
enum class Graphic_ResolutionDivide : std::int32_t {
    Default = 0,
    VeryLow = 1,
    Low = 2,
    Medium = 3,
    High = 4,
    VeryHigh = 5
};

// The graphics part of the settings record. Only HD quality is the player's; the detailed
// fields are for builds that use the detailed settings.
class GraphicSettingData {
  public:
    // The graphics settings manager's live record (null before it has started).
    static std::shared_ptr<GraphicSettingData> Instance();

    // HD on, 45 frames per second, the given quality level, everything else its default.
    void ResetData(int qualityLevel) {
        *this = GraphicSettingData{};
        _qualityLevel = qualityLevel;
    }

    bool _isHDQuality = true;
    std::int32_t _targetFrameRate = 45;
    std::int32_t _qualityLevel = 0;
    Graphic_ShadowQuality _shadowQuality = Graphic_ShadowQuality::Default;
    Graphic_TextureQuality _textureQuality = Graphic_TextureQuality::Default;
    Graphic_ModelQuality _modelQuality = Graphic_ModelQuality::Default;    // nothing reads it
    Graphic_EffectQuality _effectQuality = Graphic_EffectQuality::Medium;  // nothing reads it
    Graphic_ResolutionDivide _resolutionDivide = Graphic_ResolutionDivide::Default;
    bool _isEnable_PostProcessing = false;  // nothing reads it

    LOTRIX_RECORD_FIELDS(_isHDQuality, _targetFrameRate, _qualityLevel, _shadowQuality,
                         _textureQuality, _modelQuality, _effectQuality, _resolutionDivide,
                         _isEnable_PostProcessing)
};

}  // namespace MyManager::GameSetting::Graphic
