#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Result of a file write: empty on success, otherwise what went wrong, in words for the log.
using WriteError = std::optional<std::string>;

// Largest file ReadWholeFile reads unless told otherwise: far more than any asset or save.
inline constexpr std::size_t kDefaultReadLimit = 64 * 1024 * 1024;

// How a read of a whole file ended.
enum class ReadStatus {
    Read,        // `bytes` holds the whole file
    Missing,     // nothing of that name
    NotRegular,  // a folder, a pipe, a device...: never read, it could block or never end
    TooLarge,    // more bytes than the caller accepts
    Failed,      // there, but it could not be read (permission denied, an I/O error)
};

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error;  // what went wrong, in words ("Permission denied"), unless Read
};

// Writes `bytes` to `path` so that a crash or a full disk at any moment leaves either the old
// file or the new one, never a torn one: the bytes go to a temporary file in the same folder,
// are flushed to the disk, and the temporary file is renamed over the old one. The temporary
// file has a name no one can guess and is made new (a link planted in its place is never
// followed). Missing folders are created private to the player (CreatePrivateFolder). On
// failure the old file is left as it was. `permissions` are the new file's mode (before the
// process's umask): 0600 for a secret only the player may read.
WriteError WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               unsigned permissions = 0644);

// Creates `folder` and any missing folders above it, readable by the player alone (mode 0700);
// folders that exist keep their mode.
WriteError CreatePrivateFolder(const std::filesystem::path& folder);

// Reads a whole regular file (a link to one is followed) of at most `limit` bytes. Anything
// else is not opened for reading: a pipe would block the game, a device would never end.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

// Reads a whole regular file of at most `limit` bytes; empty for anything else.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t limit = kDefaultReadLimit);

}  // namespace Engine
