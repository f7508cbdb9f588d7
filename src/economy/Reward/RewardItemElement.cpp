/*
 * Fetches an element's item description through InventoryResourcesManager, at once when it is
 * cached and otherwise in a callback; both paths set _isLoaded.
 */
#include "economy/Reward/RewardItemElement.h"

#include "economy/Inventory/InventoryResourcesManager.h"

namespace MyManager::GameCore::Reward {

void RewardItemElement::Load() {
    if (_inventoryItemInfo) {
        return;
    }
    // The load can outlast this element; the weak_ptr expires with it and keeps the callback from
    // touching a destroyed object.
    std::weak_ptr<bool> alive = alive_;
    auto cached = Inventory::InventoryResourcesManager::GetInventoryItemInfo_Handle(
        _inventoryItemInfo_Address,
        [this, alive](std::shared_ptr<Inventory::InventoryItemInfo> info) {
            if (!alive.expired() && info) {
                _inventoryItemInfo = std::move(info);
                _isLoaded = true;
            }
        });
    if (cached) {
        _inventoryItemInfo = std::move(cached);
        _isLoaded = true;
    }
}

void RewardItemElement::Unload() {
    _inventoryItemInfo.reset();
    _isLoaded = false;
}

}  // namespace MyManager::GameCore::Reward
