/*
 * Looks up what a store id is worth in one fixed table; the known-product test reuses that lookup,
 * so a pack added to the table is recognised at once.
 */
#include "monetisation/IAP/IAPProductIDs.h"

#include <array>
#include <utility>

namespace MyManager::Plugin::IAP {
namespace {

// Each pack pays a little more per coin than the one before it.
constexpr std::array<std::pair<std::string_view, int>, 6> kCoinPacks = {{
    {IAPProductIDs::coinPack1, 500},
    {IAPProductIDs::coinPack2, 1200},
    {IAPProductIDs::coinPack3, 2500},
    {IAPProductIDs::coinPack4, 6500},
    {IAPProductIDs::coinPack5, 14000},
    {IAPProductIDs::coinPack6, 30000},
}};

}  // namespace

// Ids must match exactly, case included: "CoinPack3" gives 2500, "coinpack3" gives an empty
// result.
std::optional<int> IAPProductIDs::CoinPackCoins(std::string_view productId) {
    for (const auto& [id, coins] : kCoinPacks) {
        if (id == productId) {
            return coins;
        }
    }
    return std::nullopt;
}

bool IAPProductIDs::IsKnown(std::string_view productId) {
    return productId == removeAds || productId == subscription ||
           CoinPackCoins(productId).has_value();
}

}  // namespace MyManager::Plugin::IAP
