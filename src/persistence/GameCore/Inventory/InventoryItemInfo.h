#pragma once

#include <memory>
#include <string>

#include "core/Utilities/SafeValue/SafeInt.h"
#include "persistence/GameCore/Finance/FinanceType.h"
#include "persistence/GameCore/Inventory/InventoryItemInfoType.h"
#include "platform/engine/Json.h"

namespace MyManager::GameCore::Inventory {

// The description of one item kind, a content asset loaded by address.
class InventoryItemInfo {
  public:
    using SafeInt = Utilities::SafeValue::SafeInt;
    virtual ~InventoryItemInfo() = default;

    // Fills the fields from a content asset's JSON object (the fields below under their own
    // names); missing or ill-typed fields keep their values.
    void ReadAsset(const Engine::Json::Value& json);

    const std::string& Name() const { return name; }
    int Id() const { return id; }
    const std::string& Icon() const { return icon; }
    const std::string& Decreption() const { return decreption; }
    bool Is_Stackable() const { return isStackable; }
    bool CanUse() const { return canUse; }
    bool IsUsedImmediately() const { return isUsedImmediately; }
    bool CanSell() const { return canSell; }
    Finance::FinanceType Cost_Type() const { return costType; }
    const SafeInt& Cost() const { return cost; }
    Finance::FinanceType Value_Type() const { return valueType; }
    const SafeInt& Value() const { return value; }

    virtual bool BuyItem() { return false; }
    virtual bool UsedItem(int amount);
    virtual bool SellItem(int amount);

    std::string name;
    int id = 0;
    std::string icon;
    std::string decreption;
    bool isStackable = false;
    bool canUse = false;
    bool isUsedImmediately = false;
    bool canSell = false;
    Finance::FinanceType costType = Finance::FinanceType::Coin;
    SafeInt cost = 0;
    Finance::FinanceType valueType = Finance::FinanceType::Coin;
    SafeInt value = 0;
};

}  // namespace MyManager::GameCore::Inventory
