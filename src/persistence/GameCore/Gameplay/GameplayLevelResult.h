#pragma once

#include <cstdint>

namespace MyManager::GameCore::Gameplay {

// The best outcome of a level so far; a level only ever moves up this list.
enum class GameplayLevelResult : std::int32_t {
    Lock = 0,
    Unlock = 1,
    Skip = 2,
    Completed = 3,
};

}  // namespace MyManager::GameCore::Gameplay
