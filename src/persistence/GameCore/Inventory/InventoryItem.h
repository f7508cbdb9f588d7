#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Utilities/SafeValue/SafeInt.h"
#include "persistence/GameCore/Inventory/InventoryItemInfo.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Inventory {

// One saved inventory entry: an item, by the address of its description, and how many units.
class InventoryItem {
  public:
    using SafeInt = Utilities::SafeValue::SafeInt;
    virtual ~InventoryItem() = default;

    std::string _name;
    std::string _id;
    std::string _inventoryItemInfo_Address;  // the description's address key
    SafeInt _amount = 0;

    LOTRIX_RECORD_FIELDS(_name, _id, _inventoryItemInfo_Address, _amount)

    using DescriptionCallback = std::function<void(std::shared_ptr<InventoryItemInfo>)>;
    // Where descriptions come from: the cached one for an address, or null after starting a
    // load that calls back. The inventory resources manager (a layer above) installs itself.
    using DescriptionSource =
        std::function<std::shared_ptr<InventoryItemInfo>(const std::string&, DescriptionCallback)>;
    static void SetDescriptionSource(DescriptionSource source);
    static std::shared_ptr<InventoryItemInfo> RequestDescription(const std::string& address,
                                                                 DescriptionCallback callback);

    // The loaded description (not saved); null until loaded.
    const std::shared_ptr<InventoryItemInfo>& GetInventoryItemInfo() const {
        return _inventoryItemInfo;
    }

    // Asks for the description unless it is loaded (a cached one is taken at once).
    void Load();
    void Unload() { _inventoryItemInfo.reset(); }

    // False for an entry without units; otherwise true, loading the description if missing.
    virtual bool CanAddItem();
    // The description's switches; false (and a load started) while it is not loaded.
    virtual bool CanSellItem();
    virtual bool CanUsedItem();
    // `amount` clamped to the units held, times the description's value; 0 without one.
    virtual SafeInt GetSellItemValue(int amount) const;
    // Uses `amount` (clamped to the units held) through the description and takes the used
    // units off the entry; false, with nothing taken, when that fails or nothing is loaded.
    virtual bool UsedItem(int amount);

  private:
    int Clamp(int amount) const;

    std::shared_ptr<InventoryItemInfo> _inventoryItemInfo;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace MyManager::GameCore::Inventory
