#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveFileCodec.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"

namespace MyManager::GameCore {

// How a data manager's load of its file ended.
enum class SaveLoadStatus {
    Loaded,      // the file held a record
    NoFile,      // there is no file yet
    NoRecord,    // read whole, but it holds no record: damaged, or no text at all
    Unreadable,  // there, but it could not be read (permission, I/O error, not a regular file,
                 // too large): left alone and never written over while that lasts
};

// One data manager's file in the data folder: reading it into a record, moving a file that
// held no record out of the way before a fresh record replaces it, and writing safely.
class SaveDataFile {
  public:
    // How many unreadable copies of one file are kept beside it; older ones are removed.
    static constexpr std::size_t kKeptUnreadableFiles = 3;
    // No save file of this game comes near this size; a larger one is not read at all.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    // `whatItHolds` names the content for the player ("progress", "settings").
    SaveDataFile(std::string fileName, SaveFileCodec::Payload payload,
                 std::string whatItHolds = "saved data");

    const std::string& fileName() const { return fileName_; }
    SaveFileCodec::Payload payload() const { return payload_; }
    // Data folder + "/" + file name, taken from the data folder of the moment.
    std::filesystem::path Path() const;
    bool Exists() const;

    template <class Record>
    struct Loaded {
        std::shared_ptr<Record> record;  // null unless the status is Loaded
        SaveLoadStatus status = SaveLoadStatus::NoFile;
    };

    // The record the file holds. Each failed attempt (at most two: a read can fail once and
    // work the second time) goes to the crash log. A file that is there but cannot be read is
    // not damaged: the player is told, and Write() leaves it alone from then on (see
    // IsHeldBack). Text that reads to JSON null is no record.
    template <class Record>
    Loaded<Record> Load();

    // Moves the file aside as "<name>.unreadable-<UTC time>", keeping the newest few such
    // copies, and logs it; the path it went to, or empty (logged) when it could not be moved.
    std::optional<std::filesystem::path> SetAside() const;
    // The unreadable copies beside the file, oldest first.
    std::vector<std::filesystem::path> UnreadableCopies() const;

    // True while the file could not be read at the load and is still there: writing now would
    // replace progress the game has not seen with a fresh record. Once the file is gone,
    // writing resumes.
    bool IsHeldBack();

    // Creates the data folder (private to the player) when missing; the error, in words.
    Engine::WriteError PrepareFolder() const;
    // Writes the record's JSON text in the file's envelope, atomically.
    Engine::WriteError Write(std::string_view json) const;

  private:
    // The file's bytes, or why there are none.
    Engine::FileRead ReadBytes() const;
    static void Report(const std::string& fileName, const std::string& error);
    void TellPlayerUnreadable(const std::string& why) const;

    std::string fileName_;
    SaveFileCodec::Payload payload_;
    std::string whatItHolds_;
    bool heldBack_ = false;
};

template <class Record>
SaveDataFile::Loaded<Record> SaveDataFile::Load() {
    Loaded<Record> loaded;
    heldBack_ = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Engine::FileRead read = ReadBytes();
        if (read.status == Engine::ReadStatus::Missing) {
            loaded.status = SaveLoadStatus::NoFile;
            return loaded;
        }
        std::string error;
        if (read.status == Engine::ReadStatus::Read) {
            std::optional<std::string> text = SaveFileCodec::Read(read.bytes, payload_, error);
            if (!text && error.empty()) {
                loaded.status = SaveLoadStatus::NoRecord;  // no text at all: nothing to retry
                return loaded;
            }
            if (text) {
                std::optional<Engine::Json::Value> json = Engine::Json::Parse(*text, error);
                if (json && json->is_null()) {
                    loaded.status = SaveLoadStatus::NoRecord;
                    return loaded;
                }
                if (json) {
                    auto record = std::make_shared<Record>();
                    if (auto readError = Engine::Json::FromJson(*json, *record)) {
                        error = *readError;
                    } else {
                        loaded.record = std::move(record);
                        loaded.status = SaveLoadStatus::Loaded;
                        return loaded;
                    }
                }
            }
            loaded.status = SaveLoadStatus::NoRecord;
        } else {
            error = "cannot read " + Path().string() + ": " + read.error;
            loaded.status = SaveLoadStatus::Unreadable;
        }
        Report(fileName_, error);
    }
    if (loaded.status == SaveLoadStatus::Unreadable) {
        heldBack_ = true;
        TellPlayerUnreadable(ReadBytes().error);
    }
    return loaded;
}

}  // namespace MyManager::GameCore
