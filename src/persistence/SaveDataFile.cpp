#include "persistence/SaveDataFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

#include "core/CrashLog.h"
#include "core/PlayerNotice.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace MyManager::GameCore {
namespace {

constexpr std::string_view kUnreadableTag = ".unreadable-";

// Sortable UTC time with milliseconds, so that copies made within one second keep their order.
std::string UtcStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace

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
    PlayerNotice::Post("Your " + whatItHolds_ + " could not be read (" + why +
                       "). You can play on, but nothing will be saved over it until the game "
                       "can read it again.");
}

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
    std::vector<std::filesystem::path> copies;
    const std::string prefix = fileName_ + std::string(kUnreadableTag);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Path().parent_path(), ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            copies.push_back(entry.path());
        }
    }
    // Oldest first: by the time stamp, then by the "-2", "-3"... of copies made within the
    // same millisecond.
    const auto key = [&prefix](const std::filesystem::path& path) {
        const std::string rest = path.filename().string().substr(prefix.size());
        const std::size_t dash = rest.find('-');
        const int n = dash == std::string::npos ? 1 : std::atoi(rest.c_str() + dash + 1);
        return std::make_pair(rest.substr(0, dash), n);
    };
    std::sort(copies.begin(), copies.end(),
              [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    return copies;
}

std::optional<std::filesystem::path> SaveDataFile::SetAside() const {
    const std::filesystem::path from = Path();
    const std::string base = fileName_ + std::string(kUnreadableTag) + UtcStamp();
    std::filesystem::path to = from.parent_path() / base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(to, ec); ++n) {
        to = from.parent_path() / (base + "-" + std::to_string(n));
    }
    std::filesystem::rename(from, to, ec);
    if (ec) {
        CrashLog::LogCrash("cannot move the unreadable " + fileName_ + " aside: " + ec.message());
        return std::nullopt;
    }
    Engine::Debug::LogWarning(fileName_ + " could not be read; it was kept as " +
                              to.filename().string() + " and a new record replaces it");
    std::vector<std::filesystem::path> copies = UnreadableCopies();
    for (std::size_t i = 0; i + kKeptUnreadableFiles < copies.size(); ++i) {
        std::filesystem::remove(copies[i], ec);
    }
    return to;
}

Engine::WriteError SaveDataFile::PrepareFolder() const {
    return Engine::CreatePrivateFolder(Path().parent_path());
}

Engine::WriteError SaveDataFile::Write(std::string_view json) const {
    return Engine::WriteFileAtomically(Path(), SaveFileCodec::Write(json, payload_));
}

}  // namespace MyManager::GameCore
