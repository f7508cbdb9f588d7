/*
 * Looks after one save file on disk: finding it, reading its bytes, moving it aside and writing
 * it. Load reads through ReadBytes, reports each failed attempt, and sets heldBack_ when the file
 * is there but cannot be read. IsHeldBack is the question to ask before Write, which does not look
 * at that flag itself. The path is built anew on each call, so it follows the data folder.
 */
#include "persistence/SaveDataFile.h"

#include <system_error>
#include <utility>

#include "core/CrashLog.h"
#include "core/PlayerNotice.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsideFiles.h"
#include "platform/engine/Debug.h"

namespace MyManager::GameCore {

SaveDataFile::SaveDataFile(std::string fileName, SaveFileCodec::Payload payload,
                           std::string whatItHolds)
    : fileName_(std::move(fileName)), payload_(payload), whatItHolds_(std::move(whatItHolds)) {}

std::filesystem::path SaveDataFile::Path() const {
    return Engine::Application::persistentDataPath() / fileName_;
}

bool SaveDataFile::Exists() const {
    std::error_code ignored;
    return std::filesystem::exists(Path(), ignored);
}

Engine::FileRead SaveDataFile::ReadBytes() const {
    return Engine::ReadRegularFile(Path(), kMaxFileBytes);
}

void SaveDataFile::TellPlayerUnreadable(const std::string& why) const {
    // whatItHolds_ lands in mid-sentence, so "progress" reads as "Your progress could not be
    // read".
    PlayerNotice::Post("Your " + whatItHolds_ + " could not be read (" + why +
                       "). You can play on, but nothing will be saved over it until the game "
                       "can read it again.");
}

// Not const, because asking may clear the flag that Load set.
bool SaveDataFile::IsHeldBack() {
    if (heldBack_ && !Exists()) {
        heldBack_ = false;  // nothing left to lose: the next save makes a new file
    }
    return heldBack_;
}

void SaveDataFile::Report(const std::string& fileName, const std::string& error) {
    CrashLog::LogCrash(fileName + " is unreadable: " + error);
}

std::vector<std::filesystem::path> SaveDataFile::UnreadableCopies() const {
    return Engine::AsideFiles::CopiesOf(Path());
}

std::optional<std::filesystem::path> SaveDataFile::SetAside() const {
    std::string error;
    std::optional<std::filesystem::path> to =
        Engine::AsideFiles::SetAside(Path(), kKeptUnreadableFiles, error);
    if (!to) {
        CrashLog::LogCrash("cannot move the unreadable " + fileName_ + " aside: " + error);
        return std::nullopt;
    }
    Engine::Debug::LogWarning(fileName_ + " could not be read; it was kept as " +
                              to->filename().string() + " and a new record replaces it");
    return to;
}

Engine::WriteError SaveDataFile::PrepareFolder() const {
    return Engine::CreatePrivateFolder(Path().parent_path());
}

Engine::WriteError SaveDataFile::Write(std::string_view json) const {
    // payload_ is also what Load decodes with, so text written here reads back the same way.
    return Engine::WriteFileAtomically(Path(), SaveFileCodec::Write(json, payload_));
}

}  // namespace MyManager::GameCore
