#include "services/GameRemote/GameRemoteManager.h"

#include <algorithm>

#include "persistence/GameRemote/GameRemoteDataManager.h"
#include "persistence/GameSetting/DottedVersion.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Application.h"

namespace MyManager::GameRemote {

bool GameRemoteManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

void GameRemoteManager::LateAwake() {
    _isInitialized = false;
}

void GameRemoteManager::LateStart() {
    _isInitialized = true;
}

void GameRemoteManager::Update_GameRemoteData(std::shared_ptr<GameRemoteData> gameRemoteData) {
    auto* data = GameRemoteDataManager::Instance();
    if (!gameRemoteData || data == nullptr) {
        return;
    }
    data->OverrideExitingData(std::move(gameRemoteData));
    GameRemoteDataManager::SaveData_Handle();
}

bool GameRemoteManager::IsLasestVersion(std::string_view applicationVersion,
                                        const std::optional<std::string>& remoteVersion) {
    if (!remoteVersion) {
        return true;
    }
    const auto remote = GameSetting::DottedVersion::TryParse(*remoteVersion);
    const auto local = GameSetting::DottedVersion::TryParse(applicationVersion);
    if (!remote || !local) {
        return true;
    }
    return !(*local < *remote);
}

bool GameRemoteManager::IsLasestVersion() const {
    return IsLasestVersion(Engine::Application::version(), GameRemoteData::Version());
}

bool GameRemoteManager::CanShowRatePopup(int levelIndex, bool modeHasUnplayedLevels) const {
    const auto levels = GameRemoteData::Level_show_rate();
    if (!levels || GameSetting::GameSettingData::Rate_Value() >= 0.0f || !modeHasUnplayedLevels) {
        return false;
    }
    return std::find(levels->begin(), levels->end(), levelIndex + 1) != levels->end();
}

}  // namespace MyManager::GameRemote
