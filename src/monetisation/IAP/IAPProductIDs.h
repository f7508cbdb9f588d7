#pragma once

#include <optional>
#include <string_view>

namespace MyManager::Plugin::IAP {

// The store's product ids, and what each one gives.
struct IAPProductIDs {
    static constexpr const char* removeAds = "lotrix_removeads";
    static constexpr const char* subscription = "Subscription";
    static constexpr const char* coinPack1 = "CoinPack1";
    static constexpr const char* coinPack2 = "CoinPack2";
    static constexpr const char* coinPack3 = "CoinPack3";
    static constexpr const char* coinPack4 = "CoinPack4";
    static constexpr const char* coinPack5 = "CoinPack5";
    static constexpr const char* coinPack6 = "CoinPack6";

    // The coins a coin pack pays; empty for every other id.
    static std::optional<int> CoinPackCoins(std::string_view productId);
    // Whether the game knows this product at all.
    static bool IsKnown(std::string_view productId);
};

}  // namespace MyManager::Plugin::IAP
