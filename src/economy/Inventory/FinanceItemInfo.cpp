/*
 * Turns used units of a currency item into an increase of that currency's balance.
 */
#include "economy/Inventory/FinanceItemInfo.h"

#include "economy/Finance/FinanceManager.h"

namespace MyManager::GameCore::Inventory {

FinanceItemInfo::FinanceItemInfo() {
    isStackable = true;
    canUse = true;
    canSell = true;
}

bool FinanceItemInfo::UsedItem(int amount) {
    if (amount <= 0) {
        return false;
    }
    auto* finance = Finance::FinanceManager::Instance();
    if (finance == nullptr) {
        return false;
    }
    // Multiplied in 64 bits and capped before narrowing: 100000 units of 50000 make 5000000000,
    // passed on as 1073741824, and the manager then applies its own limit.
    const long long total = static_cast<long long>(amount) * static_cast<int>(value);
    finance->IncreaseFinance(valueType, static_cast<int>(std::min<long long>(total, 1LL << 30)));
    return true;
}

}  // namespace MyManager::GameCore::Inventory
