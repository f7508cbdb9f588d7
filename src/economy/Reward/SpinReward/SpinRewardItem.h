#pragma once

#include <string>

#include "core/Utilities/SafeValue/SafeInt.h"
#include "persistence/GameCore/Finance/FinanceType.h"

namespace MyManager::GameCore::Reward::SpinReward {

// One slot of the prize wheel, read from the wheel table, in wheel order.
class SpinRewardItem {
  public:
    const std::string& Name() const { return _name; }
    const std::string& Icon() const { return _icon; }
    float Ration() const { return _ration; }
    bool IsSkinReward() const { return _isSkinReward; }
    Finance::FinanceType FinanceType() const { return _financeType; }
    // The amount paid (also by a skin slot once every wheel skin is owned).
    int FinanceValue() const { return _financeValue; }

    std::string _name;
    std::string _icon;
    float _ration = 1.0f;
    bool _isSkinReward = false;
    Finance::FinanceType _financeType = Finance::FinanceType::Coin;
    Utilities::SafeValue::SafeInt _financeValue = 0;
};

}  // namespace MyManager::GameCore::Reward::SpinReward
