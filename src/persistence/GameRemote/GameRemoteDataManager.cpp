/*
 * Keeps one shared remote record in memory and moves it between memory and its save file.
 * LateAwake sets the paths and clears the flags, then LateStart loads the record or creates the
 * default one. LoadData and SaveData share the two busy flags and saveRequested_, so a save asked
 * for in the middle of either is postponed instead of nested. Disk writes of the live record go
 * through WriteRecord, while the export writes to a path of the caller's choice.
 */
#include "persistence/GameRemote/GameRemoteDataManager.h"

#include "core/CrashLog.h"
#include "persistence/FlagGuard.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"

namespace MyManager::GameRemote {

using GameCore::FlagGuard;

bool GameRemoteDataManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

std::shared_ptr<GameRemoteData> GameRemoteDataManager::GameRemoteData() {
    return Instance() != nullptr ? Instance()->_gameRemoteData : nullptr;
}

bool GameRemoteDataManager::SaveData_Handle() {
    return IsInitialized() && Instance()->SaveData();
}

void GameRemoteDataManager::LateAwake() {
    _saveFolder = Engine::Application::persistentDataPath().string() + "/";
    _saveDirectory = _saveFolder + "/" + _saveFile;
    _isInitialized = false;
    _isSavingData = false;
    _isLoadingData = false;
    saveRequested_ = false;
}

void GameRemoteDataManager::LateStart() {
    // The flag is set after the load, so SaveData_Handle returns false until a record is in place.
    LoadData();
    _isInitialized = true;
}

void GameRemoteDataManager::LoadData() {
    if (_isLoadingData || _isSavingData) {
        return;
    }
    GameCore::SaveLoadStatus status = GameCore::SaveLoadStatus::NoFile;
    {
        FlagGuard loading(_isLoadingData);
        auto loaded = file_.Load<::MyManager::GameRemote::GameRemoteData>();
        _gameRemoteData = std::move(loaded.record);
        status = loaded.status;
    }
    if (!_gameRemoteData) {
        // A damaged file is kept aside before the default record replaces it; one that could
        // not be read is left alone (the other data managers do the same).
        if (status == GameCore::SaveLoadStatus::NoRecord) {
            file_.SetAside();
        }
        _gameRemoteData = ::MyManager::GameRemote::GameRemoteData::NewFileDefaults();
        saveRequested_ = true;
    }
    // True is just the starting result and the outcome is dropped here, so a failed first write
    // doesn't stop the start.
    SaveRequestedSaves(true);
}

bool GameRemoteDataManager::SaveData() {
    if (_isLoadingData || _isSavingData) {
        saveRequested_ = true;  // made when the running load or save ends
        return true;
    }
    // A save requested during this write runs next and its result replaces the first: a failed
    // write followed by a successful one returns true.
    return SaveRequestedSaves(WriteRecord());
}

// Makes the save that was asked for while the last load or save ran.
bool GameRemoteDataManager::SaveRequestedSaves(bool result) {
    while (saveRequested_) {
        // Cleared before the write, so a request made while writing sets it again and gets another
        // round.
        saveRequested_ = false;
        result = WriteRecord();
    }
    return result;
}

// Doesn't look at the busy flags itself; LoadData and SaveData test them before they get here.
bool GameRemoteDataManager::WriteRecord() {
    FlagGuard saving(_isSavingData);
    if (!_gameRemoteData) {
        if (Engine::Debug::diagnosticsEnabled()) {
            Engine::Debug::LogError("gameRemoteData == null");
        }
        return false;
    }
    if (file_.IsHeldBack()) {
        return false;  // the file could not be read at the start and stays as it is
    }
    if (auto error = file_.PrepareFolder()) {
        CrashLog::LogCrash(std::string(_saveFile) + ": " + *error);
        return false;
    }
    if (auto error = file_.Write(Engine::Json::ToText(*_gameRemoteData))) {
        CrashLog::LogCrash(std::string(_saveFile) + " was not saved: " + *error);
        return false;
    }
    return true;
}

void GameRemoteDataManager::OverrideExitingData(
    std::shared_ptr<::MyManager::GameRemote::GameRemoteData> record) {
    // Only the pointer changes, so code still holding the earlier record keeps that object, and
    // later saves write the new one.
    if (record) {
        _gameRemoteData = std::move(record);
    }
}

bool GameRemoteDataManager::Export_ExitingData(const std::filesystem::path& path) const {
    if (!_gameRemoteData) {
        Engine::Debug::LogError("gameRemoteData == null");
        return false;
    }
    if (auto error = Engine::WriteFileAtomically(
            path, Engine::Json::Value(Engine::Json::ToJson(*_gameRemoteData)).dump(2))) {
        CrashLog::LogCrash("remote configuration export: " + *error);
        return false;
    }
    return true;
}

}  // namespace MyManager::GameRemote
