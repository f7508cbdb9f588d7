/*
 * Loads the settings record at the start, or creates one, and writes it back on request. LateAwake
 * must run before LateStart, since it sets the paths and clears the flags that LoadData and
 * SaveData check. Those two flags keep a load and a save from overlapping or nesting.
 */
#include "persistence/GameSetting/GameSettingDataManager.h"

#include "core/CrashLog.h"
#include "persistence/FlagGuard.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace MyManager::GameSetting {

using GameCore::FlagGuard;
using GameCore::SaveLoadStatus;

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

// Counts as started only after LoadData, so code that checks IsInitialized finds a record in
// place.
void GameSettingDataManager::LateStart() {
    LoadData();
    _isInitialized = true;
}

void GameSettingDataManager::LoadData() {
    if (_isLoadingData || _isSavingData) {
        return;
    }
    SaveLoadStatus status = SaveLoadStatus::NoFile;
    {
        // The inner block ends the guard before SaveData is called below; with the loading flag
        // still set, that save would be refused.
        FlagGuard loading(_isLoadingData);
        auto loaded = file_.Load<::MyManager::GameSetting::GameSettingData>();
        _gameSettingData = std::move(loaded.record);
        status = loaded.status;
    }
    if (_gameSettingData) {
        return;
    }
    // Kept aside before the fresh record replaces it, or left alone when it could not be read
    // (see GameCoreDataManager).
    if (status == SaveLoadStatus::NoRecord) {
        file_.SetAside();
    }
    _gameSettingData = CreateNewData();
    _gameSettingData->ResetData();
    // Writes the new record at once. When an existing file could not be read, SaveData stops at
    // IsHeldBack instead, so the new record stays in memory and the file is not overwritten.
    SaveData();
}

std::shared_ptr<GameSettingData> GameSettingDataManager::CreateNewData() const {
    return std::make_shared<::MyManager::GameSetting::GameSettingData>();
}

bool GameSettingDataManager::SaveData() {
    if (_isLoadingData || _isSavingData) {
        return false;
    }
    // The guard covers every return below, so an early exit cannot leave the saving flag set and
    // block later saves.
    FlagGuard saving(_isSavingData);
    if (!_gameSettingData) {
        if (Engine::Debug::diagnosticsEnabled()) {
            Engine::Debug::LogError("gameSettingData == null");
        }
        return false;
    }
    if (file_.IsHeldBack()) {
        return false;  // the player was told at the start; the file stays as it is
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
