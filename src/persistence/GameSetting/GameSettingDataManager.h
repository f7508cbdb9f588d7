#pragma once

#include <memory>
#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/SaveDataFile.h"

namespace MyManager::GameSetting {

// Owns the settings record and its file "SettingData.bin" (plain text). Loads or creates it at
// its start; the settings managers edit the record in place and the game manager saves it.
class GameSettingDataManager : public Abstract::SingletonAbstract<GameSettingDataManager> {
  public:
    static constexpr const char* _saveFile = "SettingData.bin";

    static bool IsInitialized();
    static void SetIsInitialized(bool value);
    // The live record; null before the start or when no manager is registered.
    static std::shared_ptr<::MyManager::GameSetting::GameSettingData> GameSettingData();
    static const std::string& SaveFolder() { return _saveFolder; }
    static const std::string& SaveDirectory() { return _saveDirectory; }

    // Loads or creates the record, then counts as started.
    void LateStart() override;
    // False when refused (a load or save running, no record, a file that could not be read at
    // the start is still there) or the folder cannot be made;
    // true otherwise, also when the write failed (logged; the record stays in memory). The
    // game manager calls it after checking IsInitialized.
    bool SaveData();

    bool IsSavingData() const { return _isSavingData; }
    bool IsLoadingData() const { return _isLoadingData; }

  protected:
    void LateAwake() override;

  private:
    void LoadData();
    std::shared_ptr<::MyManager::GameSetting::GameSettingData> CreateNewData() const;

    static inline std::string _saveFolder;
    static inline std::string _saveDirectory;

    GameCore::SaveDataFile file_{_saveFile, GameCore::SaveFileCodec::Payload::PlainText,
                                 "settings"};
    bool _isInitialized = false;
    bool _isSavingData = false;
    bool _isLoadingData = false;
    std::shared_ptr<::MyManager::GameSetting::GameSettingData> _gameSettingData;
};

}  // namespace MyManager::GameSetting
