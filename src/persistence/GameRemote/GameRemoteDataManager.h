#pragma once

#include <memory>
#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "persistence/SaveDataFile.h"

namespace MyManager::GameRemote {

// Owns the remote configuration record and its file "GameRemoteData.bin" (plain text, the same
// envelope and safe write as the other records), so that the last values received survive
// offline starts. A brand-new installation starts from the new-file defaults.
class GameRemoteDataManager : public Abstract::SingletonAbstract<GameRemoteDataManager> {
  public:
    static constexpr const char* _saveFile = "GameRemoteData.bin";

    static bool IsInitialized();
    // The live record; null before the start or when no manager is registered.
    static std::shared_ptr<::MyManager::GameRemote::GameRemoteData> GameRemoteData();
    static const std::string& SaveFolder() { return _saveFolder; }
    static const std::string& SaveDirectory() { return _saveDirectory; }

    // Saves when the manager has started; false otherwise or when the save failed.
    static bool SaveData_Handle();

    // Loads or creates the record, then counts as started.
    void LateStart() override;
    // Writes the live record. False when there is no record, the folder cannot be made or the
    // write failed (the record stays in memory and the file keeps its last good content). A save
    // asked for while a load or a save runs is made as soon as that one ends (true).
    bool SaveData();
    // Replaces the live record without saving; null is ignored.
    void OverrideExitingData(std::shared_ptr<::MyManager::GameRemote::GameRemoteData> record);
    // Writes the live record's JSON to `path` (a designer's export); false, logged, without one.
    bool Export_ExitingData(const std::filesystem::path& path) const;

    bool IsSavingData() const { return _isSavingData; }
    bool IsLoadingData() const { return _isLoadingData; }

  protected:
    void LateAwake() override;

  private:
    void LoadData();
    bool WriteRecord();
    bool SaveRequestedSaves(bool result);

    static inline std::string _saveFolder;
    static inline std::string _saveDirectory;

    GameCore::SaveDataFile file_{_saveFile, GameCore::SaveFileCodec::Payload::PlainText,
                                 "remote settings"};
    bool _isInitialized = false;
    bool _isSavingData = false;
    bool _isLoadingData = false;
    bool saveRequested_ = false;
    std::shared_ptr<::MyManager::GameRemote::GameRemoteData> _gameRemoteData;
};

}  // namespace MyManager::GameRemote
