/*
 * Takes the graphics part of the settings record and pushes it into the engine. LateAwake notes
 * the screen size, LateStart fetches or creates the part, and ChangeQuality applies it through
 * either the basic or the detailed path. The manager and the settings record share one
 * GraphicSettingData object, so edits made through LiveData are saved with the record and take
 * effect at the next ChangeQuality.
 */
#include "persistence/GameSetting/Graphic/GraphicSettingManager.h"

#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"

namespace MyManager::GameSetting::Graphic {
namespace {

constexpr int kBasicFrameRate = 60;
constexpr int kHDQualityLevel = 2;
constexpr int kLowQualityLevel = 0;

}  // namespace

std::shared_ptr<GraphicSettingData> GraphicSettingData::Instance() {
    auto* manager = GraphicSettingManager::Instance();
    return manager != nullptr ? manager->LiveData() : nullptr;
}

void GraphicSettingManager::LateAwake() {
    // Read before any setting is applied, because the detailed path changes the screen size and
    // later divides this starting one.
    _defaultResolution = {Engine::Screen::width(), Engine::Screen::height()};
    _isInitialized = false;
}

void GraphicSettingManager::LateStart() {
    const auto settings = GameSettingData::Instance();
    if (!settings) {
        Engine::Debug::LogError("gameSettingData == null");
        return;
    }
    _graphicSettingData = settings->_graphicSettingData;
    if (!_graphicSettingData) {
        _graphicSettingData = std::make_shared<GraphicSettingData>();
        // Both pointers refer to the same object, so the reset on the next line also shows in the
        // settings record.
        settings->_graphicSettingData = _graphicSettingData;
        // Starts from the engine's present quality level, so a new part does not change that level
        // when the detailed settings are applied.
        _graphicSettingData->ResetData(Engine::QualitySettings::GetQualityLevel());
    }
    ChangeQuality();
    _isInitialized = true;
}

bool GraphicSettingManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

void GraphicSettingManager::ChangeQuality_Handle() {
    if (Instance() != nullptr) {
        Instance()->ChangeQuality();
    }
}

void GraphicSettingManager::ChangeQuality() {
    // Before LateStart there is nothing to apply, so an early call has no effect.
    if (!_graphicSettingData) {
        return;
    }
    if (_isUsedBasicSetting) {
        ApplyBasic();
    } else {
        ApplyDetailed();
    }
}

// The desktop camera has no post-processing to switch off, so the basic settings are the frame
// rate and the quality level.
void GraphicSettingManager::ApplyBasic() {
    // The basic path uses a fixed rate; the stored _targetFrameRate counts only in the detailed
    // path.
    Engine::Application::SetTargetFrameRate(kBasicFrameRate);
    Engine::QualitySettings::SetQualityLevel(_graphicSettingData->_isHDQuality ? kHDQualityLevel
                                                                               : kLowQualityLevel);
}

void GraphicSettingManager::ApplyDetailed() {
    const GraphicSettingData& data = *_graphicSettingData;
    Engine::Application::SetTargetFrameRate(data._targetFrameRate);
    Engine::QualitySettings::SetQualityLevel(data._qualityLevel);

    switch (data._shadowQuality) {
        case Graphic_ShadowQuality::Low:
            Engine::QualitySettings::SetShadows(Engine::ShadowQuality::Disable);
            break;
        case Graphic_ShadowQuality::Medium:
            Engine::QualitySettings::SetShadows(Engine::ShadowQuality::HardOnly);
            break;
        case Graphic_ShadowQuality::High:
            Engine::QualitySettings::SetShadows(Engine::ShadowQuality::All);
            break;
        default:
            break;  // Default leaves the engine's setting
    }

    // Stays -1 when no texture quality is chosen, and the check below then skips the engine call.
    // The limit falls as quality rises, from 4 for VeryLow to 0 for VeryHigh, since a higher limit
    // drops more of the largest mipmap levels.
    int mipmapLimit = -1;
    switch (data._textureQuality) {
        case Graphic_TextureQuality::VeryLow:
            mipmapLimit = 4;
            break;
        case Graphic_TextureQuality::Low:
            mipmapLimit = 3;
            break;
        case Graphic_TextureQuality::Medium:
            mipmapLimit = 2;
            break;
        case Graphic_TextureQuality::High:
            mipmapLimit = 1;
            break;
        case Graphic_TextureQuality::VeryHigh:
            mipmapLimit = 0;
            break;
        default:
            break;  // Default leaves the engine's setting
    }
    if (mipmapLimit >= 0) {
        Engine::QualitySettings::SetGlobalTextureMipmapLimit(mipmapLimit);
    }

    // Divides the starting size, not the current one, so applying the same setting twice gives the
    // same result: 1920x1080 at Medium stays 960x540 instead of shrinking to 480x270.
    const Resolution size = DividedResolution(_defaultResolution, data._resolutionDivide);
    Engine::Screen::SetResolution(size.width, size.height, Engine::Screen::fullScreen());
}

GraphicSettingManager::Resolution GraphicSettingManager::DividedResolution(
    Resolution full, Graphic_ResolutionDivide divide) {
    double divider = 1.0;
    switch (divide) {
        case Graphic_ResolutionDivide::VeryLow:
            divider = 3.0;
            break;
        case Graphic_ResolutionDivide::Low:
            divider = 2.5;
            break;
        case Graphic_ResolutionDivide::Medium:
            divider = 2.0;
            break;
        case Graphic_ResolutionDivide::High:
            divider = 1.5;
            break;
        default:
            break;  // Default and VeryHigh keep the full resolution
    }
    // The casts cut off the fraction: 1366x768 at Low is divided by 2.5 into 546.4 and 307.2,
    // which gives 546x307.
    return {static_cast<int>(full.width / divider), static_cast<int>(full.height / divider)};
}

}  // namespace MyManager::GameSetting::Graphic
