#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/sdk/StoreProduct.h"

namespace Sdk {

// The products this game sells, as they are set up with the store: advert removal, the
// subscription and six coin packs, with their titles and display prices.
class StoreCatalogue {
  public:
    static const std::vector<StoreProduct>& Products();
    static std::optional<StoreProduct> Find(std::string_view productId);
};

}  // namespace Sdk
