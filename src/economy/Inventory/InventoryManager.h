#pragma once

#include <memory>

#include "core/Abstract/SingletonAbstract.h"
#include "persistence/GameCore/Inventory/InventoryData.h"

namespace MyManager::GameCore::Inventory {

// Owns the inventory sub-record of the core save (created when the save has none).
class InventoryManager : public Abstract::SingletonAbstract<InventoryManager> {
  public:
    static std::shared_ptr<::MyManager::GameCore::Inventory::InventoryData> InventoryData();
    static bool IsInitialized();

    void LateStart() override;
    void UpdateData();
    void Load();
    void Unload();

    int _version = 1;  // set in the scene

  protected:
    void LateAwake() override;

  private:
    bool _isInitialized = false;
    std::shared_ptr<::MyManager::GameCore::Inventory::InventoryData> _inventoryData;
};

}  // namespace MyManager::GameCore::Inventory
