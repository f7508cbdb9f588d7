/*
 * Ties an item address and an amount to the description behind that address. Load fetches the
 * description and Unload lets it go, while the address stays for another Load.
 */
#pragma once

#include <memory>
#include <string>

#include "core/Utilities/SafeValue/SafeInt.h"
#include "persistence/GameCore/Inventory/InventoryItemInfo.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Reward {

// An item description, by address, and how many units a reward gives of it.
class RewardItemElement {
  public:
    virtual ~RewardItemElement() = default;

    std::string _inventoryItemInfo_Address;
    Utilities::SafeValue::SafeInt _amount = 0;
    bool _isLoaded = false;
    LOTRIX_RECORD_FIELDS(_inventoryItemInfo_Address, _amount, _isLoaded)

    const std::shared_ptr<Inventory::InventoryItemInfo>& InventoryItemInfo() const {
        return _inventoryItemInfo;
    }
    virtual void Load();
    virtual void Unload();

  private:
    // Null until Load has it; not a record field, so it is found again by address.
    std::shared_ptr<Inventory::InventoryItemInfo> _inventoryItemInfo;
    // Only its lifetime matters: Load's callback holds a weak_ptr to it and does nothing once the
    // element is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace MyManager::GameCore::Reward
