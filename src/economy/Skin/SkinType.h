#pragma once

#include <cstdint>

namespace MyManager::GameCore::Skin {

// The family of a skin. The player's car is the only one; every skin call names it.
enum class SkinType : std::int32_t {
    Default = 0,
};

}  // namespace MyManager::GameCore::Skin
