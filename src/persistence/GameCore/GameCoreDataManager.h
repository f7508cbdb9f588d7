#pragma once

#include <memory>
#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "persistence/GameCore/GameCoreData.h"
#include "persistence/SaveDataFile.h"
#include "platform/engine/Event.h"

namespace MyManager::GameCore {

// Owns the core save record and its file "GameCoreData.bin" (compressed). Loads or creates it
// at its start; the record then lives for the whole run and is edited in place by its owners.
class GameCoreDataManager : public Abstract::SingletonAbstract<GameCoreDataManager> {
  public:
    static constexpr const char* _saveFile = "GameCoreData.bin";

    // Raised just before the core file is written, once per save that gets that far.
    static inline Engine::Event<> OnSaving;

    static bool IsInitialized();
    static void SetIsInitialized(bool value);
    // The live record; null before the start or when no manager is registered.
    static std::shared_ptr<::MyManager::GameCore::GameCoreData> GameCoreData();
    static const std::string& SaveFolder() { return _saveFolder; }
    static const std::string& SaveDirectory() { return _saveDirectory; }

    // Loads or creates the record, then counts as started.
    void LateStart() override;
    // Saves when the manager has started; otherwise does nothing.
    static void SaveData_Handle();

    bool IsSavingData() const { return _isSavingData; }
    bool IsLoadingData() const { return _isLoadingData; }

  protected:
    void LateAwake() override;

  private:
    void LoadData();
    // False when refused (a load or save running, no record, a file that could not be read at
    // the start is still there) or the folder cannot be made;
    // true otherwise, also when the write failed (logged; the record stays in memory).
    bool SaveData();
    std::shared_ptr<::MyManager::GameCore::GameCoreData> CreateNewData() const;

    static inline std::string _saveFolder;
    static inline std::string _saveDirectory;

    SaveDataFile file_{_saveFile, SaveFileCodec::Payload::CompressedText, "progress"};
    bool _isInitialized = false;
    bool _isSavingData = false;
    bool _isLoadingData = false;
    std::shared_ptr<::MyManager::GameCore::GameCoreData> _gameCoreData;
};

}  // namespace MyManager::GameCore
