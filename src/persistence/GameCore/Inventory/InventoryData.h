#pragma once

#include <memory>
#include <vector>

#include "persistence/GameCore/Inventory/InventoryItem.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Inventory {

// The inventory sub-record of the core save: the entries held. Its version is kept in memory
// only.
class InventoryData {
  public:
    // The live record (the inventory manager's, kept in the core record).
    static std::shared_ptr<InventoryData> Instance();

    std::vector<std::shared_ptr<InventoryItem>> _inventoryItems;
    LOTRIX_RECORD_FIELDS(_inventoryItems)

    int Version() const { return _version; }
    void SetVersion(int version) { _version = version; }

    void Load();
    void Unload();

  private:
    int _version = 0;
};

}  // namespace MyManager::GameCore::Inventory
