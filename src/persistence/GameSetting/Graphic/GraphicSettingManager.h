#pragma once

#include <memory>

#include "core/Abstract/SingletonAbstract.h"
#include "persistence/GameSetting/Graphic/GraphicSettingData.h"

namespace MyManager::GameSetting::Graphic {

// Applies the graphics settings to the engine: frame rate and quality level from the HD switch
// (basic settings), or every detailed field (shadows, texture limit, resolution).
class GraphicSettingManager : public Abstract::SingletonAbstract<GraphicSettingManager> {
  public:
    struct Resolution {
        int width = 0;
        int height = 0;
        bool operator==(const Resolution&) const = default;
    };

    // Takes (or creates) the graphics part of the settings record and applies it.
    void LateStart() override;
    // Applies the settings now (end of the gameplay start; the HD button after flipping HD).
    static void ChangeQuality_Handle();
    void ChangeQuality();
    void UpdateCamera() {}

    static bool IsInitialized();
    // The live graphics record (null before the start).
    const std::shared_ptr<GraphicSettingData>& LiveData() const { return _graphicSettingData; }
    // The screen's resolution when the game started.
    Resolution DefaultResolution() const { return _defaultResolution; }
    // The resolution a divider gives for a starting resolution (quotients truncated).
    static Resolution DividedResolution(Resolution full, Graphic_ResolutionDivide divide);

    // Set in the scene: use the basic settings (HD switch only) instead of the detailed ones.
    bool _isUsedBasicSetting = true;

  protected:
    void LateAwake() override;

  private:
    void ApplyBasic();
    void ApplyDetailed();

    bool _isInitialized = false;
    Resolution _defaultResolution;
    std::shared_ptr<GraphicSettingData> _graphicSettingData;
};

}  // namespace MyManager::GameSetting::Graphic
