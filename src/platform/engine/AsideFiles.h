#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Copies of a file the game could not use, kept beside it so that nothing the player had is
// lost: "<name>.unreadable-<UTC time>", newest last, only the newest few kept.
class AsideFiles {
  public:
    // Moves `file` aside, then removes all but the newest `keep` copies of it. The path it went
    // to, or empty with the reason in `error` when it could not be moved.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                                         std::size_t keep, std::string& error);
    // The copies kept beside `file`, oldest first.
    static std::vector<std::filesystem::path> CopiesOf(const std::filesystem::path& file);
};

}  // namespace Engine
