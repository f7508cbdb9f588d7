/*
 * Reaches the inventory record through GameCoreData and passes loading and unloading on to the
 * entries.
 */
#include "persistence/GameCore/Inventory/InventoryData.h"

#include "persistence/GameCore/GameCoreData.h"

namespace MyManager::GameCore::Inventory {

std::shared_ptr<InventoryData> InventoryData::Instance() {
    return GameCoreData::InventoryData();
}

void InventoryData::Load() {
    for (const auto& item : _inventoryItems) {
        // The list holds shared pointers, so a null entry is skipped rather than followed.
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
