#pragma once

#include <exception>
#include <filesystem>
#include <string_view>

namespace MyManager::CrashLog {

// The one way the game reports a platform failure it recovered from (a save that could not be
// written, a file that could not be read, a link that would not open). The report goes to the
// log as an error and is appended to "crash.log" in the data folder, so that a player can send
// it in; the crash-report service gets it too.
void LogCrash(std::string_view message);
void LogCrash_Exception(const std::exception& error);

// Where reports go besides the log and the file: the crash-report service installs itself
// here (the services sit above this layer). Null removes it.
using CrashReporter = void (*)(std::string_view report);
void SetCrashReporter(CrashReporter reporter);

// "crash.log" in the current data folder.
std::filesystem::path FilePath();

// The file keeps only its newest lines within this size.
inline constexpr std::size_t kMaxFileSize = 64 * 1024;

}  // namespace MyManager::CrashLog
