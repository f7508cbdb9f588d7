/*
 * Attaches the inventory record of the core save and forwards loading and unloading to it.
 * LateStart must run before the other operations have an effect, since they do nothing while the
 * record is null.
 */
#include "economy/Inventory/InventoryManager.h"

#include "persistence/GameCore/GameCoreData.h"

namespace MyManager::GameCore::Inventory {

std::shared_ptr<InventoryData> InventoryManager::InventoryData() {
    return Instance() != nullptr ? Instance()->_inventoryData : nullptr;
}

bool InventoryManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

void InventoryManager::LateAwake() {
    _isInitialized = false;
}

void InventoryManager::LateStart() {
    _inventoryData = GameCoreData::InventoryData();
    if (!_inventoryData) {
        _inventoryData = std::make_shared<::MyManager::GameCore::Inventory::InventoryData>();
        // Stored back in the core record so that both hold the same object and later changes are
        // saved.
        GameCoreData::SetInventoryData(_inventoryData);
        _inventoryData->SetVersion(_version);
    }
    // Raises an older version and leaves a higher one alone.
    if (_inventoryData->Version() < _version) {
        _inventoryData->SetVersion(_version);
    }
    _isInitialized = true;
}

void InventoryManager::UpdateData() {
    if (_inventoryData) {
        // Unlike LateStart, this writes the version without comparing, so it can also lower it.
        _inventoryData->SetVersion(_version);
    }
}

void InventoryManager::Load() {
    if (_inventoryData) {
        _inventoryData->Load();
    }
}

void InventoryManager::Unload() {
    if (_inventoryData) {
        _inventoryData->Unload();
    }
}

}  // namespace MyManager::GameCore::Inventory
