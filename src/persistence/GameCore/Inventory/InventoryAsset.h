#pragma once

#include <string>
#include <vector>

namespace MyManager::GameCore::Inventory {

// The list of item descriptions the game preloads, by address.
struct InventoryAsset {
    std::vector<std::string> _assetReferences;
    const std::vector<std::string>& AssetReferences() const { return _assetReferences; }
};

}  // namespace MyManager::GameCore::Inventory
