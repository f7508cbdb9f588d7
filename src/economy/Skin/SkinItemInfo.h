#pragma once

#include <string>

#include "persistence/GameCore/Finance/FinanceType.h"

namespace MyManager::GameCore::Skin {

// The description of one skin, read from the skin table: its sprites and how a player gets it
// (bought with coins, won on the wheel, earned as the free skin, or unlocked with adverts).
class SkinItemInfo {
  public:
    using FinanceType = Finance::FinanceType;

    const std::string& Name() const { return _name; }
    const std::string& LockIcon() const { return _lockIcon; }
    // The shop icon of an owned skin; also what the player's car wears when it is equipped.
    const std::string& UnlockIcon() const { return _unlockIcon; }
    const std::string& OffIcon() const { return _offIcon; }
    const std::string& OnIcon() const { return _onIcon; }
    bool IsFinancePurchase() const { return _isFinancePurchase; }
    FinanceType FinancePurchaseType() const { return _financePurchaseType; }
    int FinancePurchaseCost() const { return _financePurchaseCost; }
    bool IsFreeSkin() const { return _isFreeSkin; }
    bool IsSpinSkin() const { return _isSpinSkin; }
    bool IsAdsSkin() const { return _isAdsSkin; }
    int AdsSkin_Require() const { return _adsSkin_Require; }
    const std::string& Car() const { return car; }
    void SetCar(std::string value) { car = std::move(value); }

    std::string _name;
    std::string _lockIcon;
    std::string _unlockIcon;
    std::string _offIcon;
    std::string _onIcon;
    bool _isFinancePurchase = true;
    FinanceType _financePurchaseType = FinanceType::Coin;
    int _financePurchaseCost = 5000;
    bool _isFreeSkin = true;
    bool _isSpinSkin = true;
    bool _isAdsSkin = false;
    int _adsSkin_Require = 5;
    std::string car;
};

}  // namespace MyManager::GameCore::Skin
