/*
 * Reads the remote configuration text, parses it into a record and, only if that works, replaces
 * and saves the live data.
 */
#include "services/Cloud/CloudRemoteController.h"

#include <string>

#include "persistence/GameRemote/GameRemoteDataManager.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/CloudRemoteConfig.h"

namespace MyManager::Plugin::Cloud {

void CloudRemoteController::Update_GameRemoteData() {
    const std::string text = Sdk::CloudRemoteConfig::GetString("Cloud_Remote_Data");
    if (text.empty()) {
        return;
    }
    std::string error;
    // Parsing finishes before the live data is touched, so bad text cannot leave it half changed.
    auto record = GameRemote::GameRemoteData::FromRemoteText(text, error);
    if (!record) {
        Engine::Debug::LogWarning("remote configuration ignored, the last good one stays: " +
                                  error);
        return;
    }
    auto* manager = GameRemote::GameRemoteDataManager::Instance();
    // Without a manager there is nothing to override, and nothing is saved.
    if (manager == nullptr) {
        return;
    }
    manager->OverrideExitingData(record);
    GameRemote::GameRemoteDataManager::SaveData_Handle();
}

}  // namespace MyManager::Plugin::Cloud
