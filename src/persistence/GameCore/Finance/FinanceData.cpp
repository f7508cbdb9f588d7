/*
 * Finds the live currency record and maps a currency kind to the address of its field, so a caller
 * can fill an absent element as well as edit an existing one.
 */
#include "persistence/GameCore/Finance/FinanceData.h"

#include "persistence/GameCore/LiveRecord.h"

namespace MyManager::GameCore::Finance {

std::shared_ptr<FinanceData> FinanceData::Instance() {
    return LiveRecord<FinanceData>::Get();
}

FinanceData::Element* FinanceData::ElementOf(FinanceType type) {
    switch (type) {
        case FinanceType::Coin:
            return &_coin;
        case FinanceType::Gold:
            return &_gold;
        case FinanceType::Gem:
            return &_gem;
        case FinanceType::Ruby:
            return &_ruby;
        case FinanceType::Dinamond:
            return &_dinamond;
        case FinanceType::Cash:
            return &_cash;
    }
    // Reached by a number cast to the enum, such as 6.
    return nullptr;
}

}  // namespace MyManager::GameCore::Finance
