#include "persistence/GameCore/GameCoreDataManager.h"

#include "core/CrashLog.h"
#include "persistence/FlagGuard.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace MyManager::GameCore {

bool GameCoreDataManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

void GameCoreDataManager::SetIsInitialized(bool value) {
    if (Instance() != nullptr) {
        Instance()->_isInitialized = value;
    }
}

std::shared_ptr<GameCoreData> GameCoreDataManager::GameCoreData() {
    return Instance() != nullptr ? Instance()->_gameCoreData : nullptr;
}

void GameCoreDataManager::LateAwake() {
    _saveFolder = Engine::Application::persistentDataPath().string() + "/";
    _saveDirectory = _saveFolder + _saveFile;
    _isLoadingData = false;
    _isInitialized = false;
    _isSavingData = false;
}

void GameCoreDataManager::LateStart() {
    LoadData();
    _isInitialized = true;
}

void GameCoreDataManager::SaveData_Handle() {
    if (IsInitialized()) {
        Instance()->SaveData();
    }
}

void GameCoreDataManager::LoadData() {
    if (_isLoadingData || _isSavingData) {
        return;
    }
    SaveLoadStatus status = SaveLoadStatus::NoFile;
    {
        FlagGuard loading(_isLoadingData);
        auto loaded = file_.Load<::MyManager::GameCore::GameCoreData>();
        _gameCoreData = std::move(loaded.record);
        status = loaded.status;
    }
    if (_gameCoreData) {
        return;
    }
    // A file that held no record is kept aside: a fresh record is about to replace it, and the
    // player's progress must not go with one damaged byte. A file that could not be read at all
    // is no damaged file: it stays as it is and the fresh record lives in memory only (the save
    // below is refused while the file is held back).
    if (status == SaveLoadStatus::NoRecord) {
        file_.SetAside();
    }
    _gameCoreData = CreateNewData();
    SaveData();
}

std::shared_ptr<GameCoreData> GameCoreDataManager::CreateNewData() const {
    return std::make_shared<::MyManager::GameCore::GameCoreData>();
}

bool GameCoreDataManager::SaveData() {
    if (_isLoadingData || _isSavingData) {
        return false;
    }
    FlagGuard saving(_isSavingData);
    if (!_gameCoreData) {
        if (Engine::Debug::diagnosticsEnabled()) {
            Engine::Debug::LogError("gameCoreData == null");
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
    OnSaving.Raise();
    if (auto error = file_.Write(Engine::Json::ToText(*_gameCoreData))) {
        CrashLog::LogCrash(std::string(_saveFile) + " was not saved: " + *error);
    }
    return true;
}

}  // namespace MyManager::GameCore
