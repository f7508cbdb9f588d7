/*
 * Holds integer preferences in a sorted map and moves them to and from one JSON file. Load sets
 * the path and fills the map, the setters change it in memory and mark it dirty, and Save writes
 * only when it is dirty and a path is set. The public methods take `prefsMutex`, which guards all
 * the variables below; it is not recursive, so the helpers called under it must not call back into
 * PlayerPrefs.
 */
#include "platform/engine/PlayerPrefs.h"

#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/engine/AsideFiles.h"
#include "platform/engine/Debug.h"

namespace Engine {
namespace {
std::mutex prefsMutex;
std::map<std::string, int, std::less<>> values;
std::filesystem::path file;
bool dirty = false;
// The file was there at the load but could not be read: it is not written over while it is.
bool heldBack = false;

// Parses the file; false when it is not an object of whole numbers that fit an int.
bool Parse(const std::string& text, std::map<std::string, int, std::less<>>& out) {
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        // Unsigned first: read as signed, 18446744073709551615 would pass as -1.
        if (value.is_number_unsigned()) {
            if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                return false;
            }
        } else if (!value.is_number_integer()) {
            return false;
        }
        // Cannot wrap, since large unsigned values were refused above: 3000000000 fails there,
        // -3000000000 fails the range test below.
        const auto number = value.get<int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        // Entries before a bad one are already in `out` when false is returned, so the caller must
        // then drop the map.
        out[key] = static_cast<int>(number);
    }
    return true;
}

void MoveAside(const std::filesystem::path& broken) {
    std::string error;
    const auto kept = AsideFiles::SetAside(broken, PlayerPrefs::kKeptUnreadableFiles, error);
    if (!kept) {
        Debug::LogError("cannot move the broken preferences aside: " + error);
    } else {
        Debug::LogError("preferences file " + broken.string() + " was unreadable; kept as " +
                        kept->filename().string() + ", starting with empty preferences");
    }
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(prefsMutex);
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    std::lock_guard lock(prefsMutex);
    // Inserts only when the key is missing; otherwise `at` is the existing entry. Setting the
    // value already stored leaves the store unchanged and causes no write.
    auto [at, added] = values.try_emplace(std::string(key), value);
    if (added || at->second != value) {
        at->second = value;
        dirty = true;
    }
}

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(prefsMutex);
    return values.find(key) != values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(prefsMutex);
    const auto found = values.find(key);
    if (found != values.end()) {
        values.erase(found);
        dirty = true;
    }
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(prefsMutex);
    if (!values.empty()) {
        values.clear();
        dirty = true;
    }
}

WriteError PlayerPrefs::Save() {
    std::lock_guard lock(prefsMutex);
    if (!dirty || file.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is missing still counts as a
    // file that is there.
    if (heldBack && std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        return "preferences not saved: " + file.string() +
               " could not be read at the start and is left as it is";
    }
    // The unreadable file is gone, so saving works normally from here on.
    heldBack = false;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        json[key] = value;
    }
    WriteError error = WriteFileAtomically(file, json.dump(2) + "\n");
    if (error) {
        Debug::LogError("cannot save preferences: " + *error);
    } else {
        // Cleared only on success, so after a failed write the next Save tries again.
        dirty = false;
    }
    return error;
}

void PlayerPrefs::Load(const std::filesystem::path& path) {
    std::lock_guard lock(prefsMutex);
    // Emptied before the read, so each early return below leaves an empty store rather than the
    // previous file's values.
    values.clear();
    dirty = false;
    file = path;
    heldBack = false;
    const FileRead read = ReadRegularFile(path, kMaxFileBytes);
    if (read.status == ReadStatus::Missing) {
        return;
    }
    if (read.status != ReadStatus::Read) {
        // Not damaged, only out of reach (permission, a pipe, too large): left alone.
        heldBack = true;
        Debug::LogError("cannot read the preferences " + path.string() + ": " + read.error +
                        "; starting with empty preferences and leaving the file as it is");
        return;
    }
    // Parsed into a local map so that a file bad halfway through leaves nothing in the store.
    std::map<std::string, int, std::less<>> loaded;
    if (Parse(read.bytes, loaded)) {
        values = std::move(loaded);
        return;
    }
    MoveAside(path);
}

void PlayerPrefs::Reset() {
    std::lock_guard lock(prefsMutex);
    values.clear();
    dirty = false;
    heldBack = false;
    // With no path, Save returns without writing until the next Load.
    file.clear();
}

std::filesystem::path PlayerPrefs::filePath() {
    std::lock_guard lock(prefsMutex);
    return file;
}

}  // namespace Engine
