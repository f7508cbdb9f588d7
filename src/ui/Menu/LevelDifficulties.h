#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace MyManager::UI::Menu {

// The difficulty score (1 to 10) each level file carries, read once per file and kept: the
// level grid shows thirty of them every time it opens.
class LevelDifficulties {
  public:
    // The score of the level file at `resourcePath`; 0 when the file is missing, unreadable or
    // holds no score in range.
    int32_t Of(const std::string& resourcePath);

  private:
    std::map<std::string, int32_t, std::less<>> known_;
};

}  // namespace MyManager::UI::Menu
