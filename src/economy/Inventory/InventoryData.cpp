/*
 * Gives access to the live inventory through its manager and passes loading and unloading on to
 * the items.
 */
#include "economy/Inventory/InventoryData.h"

#include "economy/Inventory/InventoryManager.h"

namespace MyManager::GameCore::Inventory {

std::shared_ptr<InventoryData> InventoryData::Instance() {
    // Null when there is no manager, or before its LateStart has attached the record.
    return InventoryManager::InventoryData();
}

void InventoryData::Load() {
    for (const auto& item : _inventoryItems) {
        // The list may hold null entries.
        if (item) {
            item->Load();
        }
    }
}

void InventoryData::Unload() {
    for (const auto& item : _inventoryItems) {
        if (item) {
            item->Unload();
        }
    }
}

}  // namespace MyManager::GameCore::Inventory
