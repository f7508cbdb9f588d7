#include "gameplay/GameplayType.h"

namespace MyManager::GameCore::Gameplay {

std::string GameplayTypeName(GameplayType type) {
    switch (type) {
        case GameplayType::None:
            return "None";
        case GameplayType::Lotrix:
            return "Lotrix";
        case GameplayType::WaterMode:
            return "WaterMode";
        case GameplayType::Challenged2:
            return "Challenged2";
        case GameplayType::Challenged3:
            return "Challenged3";
        case GameplayType::Challenged4:
            return "Challenged4";
    }
    // A value saved by a newer build: its number, as an enumeration without a name prints.
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace MyManager::GameCore::Gameplay
