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

// One data manager's file in the data folder: reading it into a record, moving a file that
// held no record out of the way before a fresh record replaces it, and writing safely.
class SaveDataFile {
  public:
    // How many unreadable copies of one file are kept beside it; older ones are removed.
    static constexpr std::size_t kKeptUnreadableFiles = 3;

    SaveDataFile(std::string fileName, SaveFileCodec::Payload payload);

    const std::string& fileName() const { return fileName_; }
    SaveFileCodec::Payload payload() const { return payload_; }
    // Data folder + "/" + file name, taken from the data folder of the moment.
    std::filesystem::path Path() const;
    bool Exists() const;

    // The record the file holds, or null: when the file is missing, holds no text (a root
    // that is not a string, an empty text, JSON null) or cannot be read. Each failed attempt
    // (at most two: a read can fail once and work the second time) goes to the crash log.
    template <class Record>
    std::shared_ptr<Record> Load() const;

    // Moves the file aside as "<name>.unreadable-<UTC time>", keeping the newest few such
    // copies, and logs it; the path it went to, or empty (logged) when it could not be moved.
    std::optional<std::filesystem::path> SetAside() const;
    // The unreadable copies beside the file, oldest first.
    std::vector<std::filesystem::path> UnreadableCopies() const;

    // Creates the data folder when missing; the error, in words, otherwise.
    Engine::WriteError PrepareFolder() const;
    // Writes the record's JSON text in the file's envelope, atomically.
    Engine::WriteError Write(std::string_view json) const;

  private:
    // The JSON text of the file; empty with `error` empty when the file holds no text.
    std::optional<std::string> ReadText(std::string& error) const;
    static void Report(const std::string& fileName, const std::string& error);

    std::string fileName_;
    SaveFileCodec::Payload payload_;
};

template <class Record>
std::shared_ptr<Record> SaveDataFile::Load() const {
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        std::optional<std::string> text = ReadText(error);
        if (!text && error.empty()) {
            return nullptr;  // no text at all: nothing to retry
        }
        if (text) {
            std::optional<Engine::Json::Value> json = Engine::Json::Parse(*text, error);
            if (json && json->is_null()) {
                return nullptr;
            }
            if (json) {
                auto record = std::make_shared<Record>();
                if (auto readError = Engine::Json::FromJson(*json, *record)) {
                    error = *readError;
                } else {
                    return record;
                }
            }
        }
        Report(fileName_, error);
    }
    return nullptr;
}

}  // namespace MyManager::GameCore
