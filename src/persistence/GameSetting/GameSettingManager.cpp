/*
 * Runs the per-start work on the settings record and then measures the frame rate. LateStart needs
 * the record loaded first; it counts the start, starts the graphics and audio managers, and
 * compares build versions. LateUpdate does nothing until that has finished.
 */
#include "persistence/GameSetting/GameSettingManager.h"

#include "persistence/GameSetting/Audio/AudioSettingManager.h"
#include "persistence/GameSetting/DottedVersion.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/GameSetting/Graphic/GraphicSettingManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Haptics.h"

namespace MyManager::GameSetting {

void GameSettingManager::LateAwake() {
    _isInitialized = false;
}

void GameSettingManager::LateStart() {
    const auto record = GameSettingData::Instance();
    if (!record) {
        Engine::Debug::LogError("gameSettingData == null");
        return;
    }
    // Counted before the new-player check below: a new record goes from 0 to 1, which is under 2,
    // while the second start reaches 2 and is no longer new.
    ++record->_game_ActiveTime_Count;
    if (auto* graphics = Graphic::GraphicSettingManager::Instance()) {
        graphics->LateStart();
    } else {
        Engine::Debug::LogError("(GraphicSettingManager.Instance == null)");
    }
    if (auto* audio = Audio::AudioSettingManager::Instance()) {
        audio->LateStart();
    } else {
        Engine::Debug::LogError("(AudioSettingManager.Instance == null)");
    }
    Sdk::Haptics::SetHapticsEnabled(record->_isEnable_Vibration);
    _isNewPlayer = record->_game_ActiveTime_Count < 2;

    const std::string build = Engine::Application::version();
    // An empty version takes the current build, so it parses like the build itself and the
    // comparison reports no update.
    if (record->_game_Version.empty()) {
        record->_game_Version = build;
    }
    const auto lastVersion = DottedVersion::TryParse(record->_game_Version);
    const auto currentVersion = DottedVersion::TryParse(build);
    _isUpdateVersion = false;
    if (!lastVersion) {
        Engine::Debug::LogError("Version.TryParse(GameSettingData.Game_Version, out lastVersion)");
    } else if (!currentVersion) {
        Engine::Debug::LogError("Version.TryParse(Application.version, out currentVersion)");
    } else {
        // A stored 1.2 against build 1.10 gives true, as 2 is below 10; an equal or older build
        // gives false.
        _isUpdateVersion = *lastVersion < *currentVersion;
    }
    // Stored only after the comparison, which would otherwise compare the build with itself.
    record->_game_Version = build;
    RestartMeter();
    _isInitialized = true;
}

void GameSettingManager::ChangeVibration(bool isEnable) {
    GameSettingData::SetIsEnable_Vibration(isEnable);
    Sdk::Haptics::SetHapticsEnabled(isEnable);
}

float GameSettingManager::Fps() {
    return Instance() != nullptr ? Instance()->_fps : 60.0f;
}

bool GameSettingManager::IsNewPlayer() {
    return Instance() != nullptr && Instance()->_isNewPlayer;
}

bool GameSettingManager::IsUpdateVersion() {
    return Instance() != nullptr && Instance()->_isUpdateVersion;
}

bool GameSettingManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

void GameSettingManager::LateUpdate() {
    if (Instance() != this || !_isInitialized || _fps_UpdateRate <= 0.0f) {
        return;
    }
    ++_fps_FrameCount;
    // Unscaled time keeps the measurement independent of pauses and slow motion.
    _fps_DeltaTime += Engine::Time::unscaledDeltaTime();
    const float period = 1.0f / _fps_UpdateRate;
    if (_fps_DeltaTime >= period) {
        // At the default rate of 5 the period is 0.2 seconds; 12 frames in 0.2 seconds give 60.
        _fps = static_cast<float>(_fps_FrameCount) / _fps_DeltaTime;
        _fps_FrameCount = 0;
        // Carries the time beyond the period into the next measurement, so updates do not drift
        // later.
        _fps_DeltaTime -= period;
    }
}

void GameSettingManager::OnApplicationFocus(bool /*hasFocus*/) {
    // Starts afresh on gaining and on losing focus, so frames from before the change are not mixed
    // with those after it.
    RestartMeter();
}

void GameSettingManager::RestartMeter() {
    _fps_FrameCount = 0;
    _fps_DeltaTime = 0.0f;
    _fps = 60.0f;
}

}  // namespace MyManager::GameSetting
