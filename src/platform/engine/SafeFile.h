#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Result of a file write: empty on success, otherwise what went wrong, in words for the log.
using WriteError = std::optional<std::string>;

// Writes `bytes` to `path` so that a crash or a full disk at any moment leaves either the old
// file or the new one, never a torn one: the bytes go to a temporary file in the same folder,
// are flushed to the disk, and the temporary file is renamed over the old one. The folder is
// created when missing. On failure the old file is left as it was.
WriteError WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole file. Empty when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace Engine
