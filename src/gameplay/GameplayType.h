#pragma once

#include <cstdint>
#include <string>

namespace MyManager::GameCore::Gameplay {

// The game modes; a mode's value is also its controller's position in the gameplay manager's
// list and its record's position in the saved mode list.
enum class GameplayType : std::int32_t {
    None = -1,
    Lotrix = 0,
    WaterMode = 1,
    Challenged2 = 2,
    Challenged3 = 3,
    Challenged4 = 4,
};

// The mode's name as its level resources are filed ("Gameplay/Lotrix/Levels/...").
std::string GameplayTypeName(GameplayType type);

}  // namespace MyManager::GameCore::Gameplay
