/*
 * Holds the fixed list of products on sale and looks one up by its id. The list is built on the
 * first call to Products and shared by every later one, and Find walks that same list, so the two
 * cannot disagree.
 */
#include "platform/sdk/StoreCatalogue.h"

namespace Sdk {

const std::vector<StoreProduct>& StoreCatalogue::Products() {
    using enum StoreProductType;
    static const std::vector<StoreProduct> kProducts = {
        {"lotrix_removeads", NonConsumable, "Remove Ads",
         "No more banners or breaks between levels. Rewarded videos stay for bonuses.", "$2.99"},
        {"Subscription", Subscription, "Lotrix VIP", "A weekly treat for the keenest drivers.",
         "$4.99/week"},
        {"CoinPack1", Consumable, "Pocket of Coins", "500 coins", "$0.99"},
        {"CoinPack2", Consumable, "Bag of Coins", "1,200 coins", "$1.99"},
        {"CoinPack3", Consumable, "Stack of Coins", "2,500 coins", "$3.99"},
        {"CoinPack4", Consumable, "Box of Coins", "6,500 coins", "$9.99"},
        {"CoinPack5", Consumable, "Chest of Coins", "14,000 coins", "$19.99"},
        {"CoinPack6", Consumable, "Vault of Coins", "30,000 coins", "$39.99"},
    };
    return kProducts;
}

std::optional<StoreProduct> StoreCatalogue::Find(std::string_view productId) {
    // Ids are compared exactly, case included: "CoinPack1" is found, "coinpack1" gives an empty
    // result.
    for (const StoreProduct& product : Products()) {
        if (product.id == productId) {
            return product;
        }
    }
    return std::nullopt;
}

}  // namespace Sdk
