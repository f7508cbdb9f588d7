#pragma once

#include "core/Utilities/SafeValue/SafeInt.h"
#include "persistence/GameCore/Finance/FinanceType.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Finance {

// One balance: the true amount, protected, and the amount the balance widgets show, which lags
// behind only while a coin-collect effect counts it up.
class FinanceElementData {
  public:
    using SafeInt = Utilities::SafeValue::SafeInt;

    bool _isInitialized = false;  // given its starting value
    FinanceType _type = FinanceType::Coin;
    SafeInt _value;
    int _displayValue = 0;

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool value) { _isInitialized = value; }
    FinanceType Type() const { return _type; }
    void SetType(FinanceType value) { _type = value; }
    SafeInt& Value() { return _value; }
    void SetValue(SafeInt value) { _value = value; }
    int DisplayValue() const { return _displayValue; }
    void SetDisplayValue(int value) { _displayValue = value; }

    LOTRIX_RECORD_FIELDS(_isInitialized, _type, _value, _displayValue)
};

}  // namespace MyManager::GameCore::Finance
