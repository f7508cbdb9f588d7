#include "persistence/GameSetting/GameSettingDataManager.h"

#include "core/CrashLog.h"
#include "persistence/FlagGuard.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace MyManager::GameSetting {

using GameCore::FlagGuard;

bool GameSettingDataManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

void GameSettingDataManager::SetIsInitialized(bool value) {
    if (Instance() != nullptr) {
        Instance()->_isInitialized = value;
    }
}

std::shared_ptr<GameSettingData> GameSettingDataManager::GameSettingData() {
    return Instance() != nullptr ? Instance()->_gameSettingData : nullptr;
}

void GameSettingDataManager::LateAwake() {
    _saveFolder = Engine::Application::persistentDataPath().string() + "/";
    _saveDirectory = _saveFolder + _saveFile;
    _isLoadingData = false;
    _isInitialized = false;
    _isSavingData = false;
}

void GameSettingDataManager::LateStart() {
    LoadData();
    _isInitialized = true;
}

void GameSettingDataManager::LoadData() {
    if (_isLoadingData || _isSavingData) {
        return;
    }
    const bool existed = file_.Exists();
    {
        FlagGuard loading(_isLoadingData);
        if (existed) {
            _gameSettingData = file_.Load<::MyManager::GameSetting::GameSettingData>();
        }
    }
    if (_gameSettingData) {
        return;
    }
    // Kept aside before the fresh record replaces it (see GameCoreDataManager).
    if (existed) {
        file_.SetAside();
    }
    _gameSettingData = CreateNewData();
    _gameSettingData->ResetData();
    SaveData();
}

std::shared_ptr<GameSettingData> GameSettingDataManager::CreateNewData() const {
    return std::make_shared<::MyManager::GameSetting::GameSettingData>();
}

bool GameSettingDataManager::SaveData() {
    if (_isLoadingData || _isSavingData) {
        return false;
    }
    FlagGuard saving(_isSavingData);
    if (!_gameSettingData) {
        if (Engine::Debug::diagnosticsEnabled()) {
            Engine::Debug::LogError("gameSettingData == null");
        }
        return false;
    }
    if (auto error = file_.PrepareFolder()) {
        CrashLog::LogCrash(std::string(_saveFile) + ": " + *error);
        return false;
    }
    if (auto error = file_.Write(Engine::Json::ToText(*_gameSettingData))) {
        CrashLog::LogCrash(std::string(_saveFile) + " was not saved: " + *error);
    }
    return true;
}

}  // namespace MyManager::GameSetting
