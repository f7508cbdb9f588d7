/*
 * Ties a saved entry to its description, which comes from one process-wide source, either at once
 * from a cache or later through a callback. CanSellItem, CanUsedItem and UsedItem need that
 * description: without it they start a load and return false, so the caller has to ask again.
 */
#include "persistence/GameCore/Inventory/InventoryItem.h"

#include <algorithm>

namespace MyManager::GameCore::Inventory {
namespace {
// Built on first use, so a source can be installed at any point of start-up.
InventoryItem::DescriptionSource& source() {
    static InventoryItem::DescriptionSource value;
    return value;
}
}  // namespace

void InventoryItem::SetDescriptionSource(DescriptionSource value) {
    source() = std::move(value);
}

std::shared_ptr<InventoryItemInfo> InventoryItem::RequestDescription(const std::string& address,
                                                                     DescriptionCallback callback) {
    // With no source installed the result is null and the callback is dropped without being
    // called.
    return source() ? source()(address, std::move(callback)) : nullptr;
}

void InventoryItem::Load() {
    if (_inventoryItemInfo) {
        return;
    }
    // The callback may come after the entry is gone; it holds only a weak mark of the entry.
    std::weak_ptr<bool> alive = alive_;
    auto cached = RequestDescription(_inventoryItemInfo_Address,
                                     [this, alive](std::shared_ptr<InventoryItemInfo> info) {
                                         if (!alive.expired() && info) {
                                             _inventoryItemInfo = std::move(info);
                                         }
                                     });
    // Null leaves the field alone, so a description the callback has already stored is not wiped.
    if (cached) {
        _inventoryItemInfo = std::move(cached);
    }
}

bool InventoryItem::CanAddItem() {
    if (static_cast<int>(_amount) <= 0) {
        return false;
    }
    if (!_inventoryItemInfo) {
        Load();
    }
    return true;
}

bool InventoryItem::CanSellItem() {
    if (!_inventoryItemInfo) {
        // Even if Load takes a cached description at once, this call answers false; the next one
        // reads the switch.
        Load();
        return false;
    }
    return _inventoryItemInfo->canSell;
}

bool InventoryItem::CanUsedItem() {
    if (!_inventoryItemInfo) {
        Load();
        return false;
    }
    return _inventoryItemInfo->canUse;
}

int InventoryItem::Clamp(int amount) const {
    // The inner max keeps the upper bound from going below 0, which std::clamp requires. With 3
    // units held, 5 gives 3 and -2 gives 0.
    return std::clamp(amount, 0, std::max(0, static_cast<int>(_amount)));
}

InventoryItem::SafeInt InventoryItem::GetSellItemValue(int amount) const {
    if (!_inventoryItemInfo) {
        return 0;
    }
    // Asking for 5 with 3 held and a value of 10 gives 30.
    return Clamp(amount) * static_cast<int>(_inventoryItemInfo->value);
}

bool InventoryItem::UsedItem(int amount) {
    if (!_inventoryItemInfo) {
        Load();
        return false;
    }
    const int used = Clamp(amount);
    if (!_inventoryItemInfo->UsedItem(used)) {
        return false;
    }
    // Used units are gone: without this the same units could be used again and again.
    _amount = static_cast<int>(_amount) - used;
    return true;
}

}  // namespace MyManager::GameCore::Inventory
