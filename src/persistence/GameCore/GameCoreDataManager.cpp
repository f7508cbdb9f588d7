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
    const bool existed = file_.Exists();
    {
        FlagGuard loading(_isLoadingData);
        if (existed) {
            _gameCoreData = file_.Load<::MyManager::GameCore::GameCoreData>();
        }
    }
    if (_gameCoreData) {
        return;
    }
    // A file that held no record is kept aside: a fresh record is about to replace it, and the
    // player's progress must not go with one damaged byte.
    if (existed) {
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
