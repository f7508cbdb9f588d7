#pragma once

#include <cstdint>

namespace MyManager::GameCore::Finance {

// The currency kinds of the save. The game's own prices and rewards are all in Coin.
enum class FinanceType : std::int32_t {
    Coin = 0,
    Gold = 1,
    Gem = 2,
    Ruby = 3,
    Dinamond = 4,
    Cash = 5,
};

inline constexpr int kFinanceTypeCount = 6;

}  // namespace MyManager::GameCore::Finance
