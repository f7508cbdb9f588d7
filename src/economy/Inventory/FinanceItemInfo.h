#pragma once

#include "persistence/GameCore/Inventory/InventoryItemInfo.h"

namespace MyManager::GameCore::Inventory {

// A currency item: using it credits `value` of its currency per unit.
class FinanceItemInfo : public InventoryItemInfo {
  public:
    FinanceItemInfo();
    // False (nothing credited) for no units; otherwise credits amount × value, without effect.
    bool UsedItem(int amount) override;
};

}  // namespace MyManager::GameCore::Inventory
