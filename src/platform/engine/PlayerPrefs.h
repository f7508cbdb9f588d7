#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/engine/SafeFile.h"

namespace Engine {

// The small integer preference store ("ABTest_BGM", "Pack_3"...). Kept in memory; written as
// JSON to "prefs.json" in the data folder by Save() and when the application quits, only when
// something changed. The runtime loads it when it starts.
class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file if anything changed since the last load or save.
    static WriteError Save();

    // Replaces the store with the file's contents. A missing file is an empty store. A file
    // that is not a JSON object of whole numbers that fit an int is logged, moved aside as
    // "prefs.json.unreadable-<UTC time>" (the newest few such copies are kept) so it is never
    // lost, and treated as empty. A file that is there but cannot be read (permission, not a
    // regular file, too large) is logged and left alone: the store starts empty and Save()
    // does not write over the file while it is there.
    static void Load(const std::filesystem::path& file);
    // Empties the store and forgets the file (nothing will be written).
    static void Reset();
    static std::filesystem::path filePath();
    static constexpr const char* kFileName = "prefs.json";
    // How many unreadable copies of the file are kept beside it.
    static constexpr std::size_t kKeptUnreadableFiles = 3;
    // A preference file is a few hundred bytes; a larger one than this is not read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
};

}  // namespace Engine
