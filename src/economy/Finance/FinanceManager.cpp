/*
 * Keeps the currency balances in a record shared with the core save and raises an event when one
 * is changed through its operations. LateStart must run first: it attaches the record and fills in
 * missing elements, and until then balance operations find no element and change nothing. An
 * element holds a true balance, encoded under a key, and a plain shown balance that may lag behind
 * while a collect effect plays. Increases, with or without effect, share one private path, while
 * decreases check the balance themselves.
 */
#include "economy/Finance/FinanceManager.h"

#include <string>

#include "core/GameManager.h"
#include "persistence/GameCore/LiveRecord.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "platform/engine/Debug.h"

namespace MyManager::GameCore::Finance {
namespace {

// CheckData and ReEncodeAll walk this list, so a currency left out gets neither a starting element
// nor new keys.
constexpr std::array<FinanceType, kFinanceTypeCount> kAllTypes = {
    FinanceType::Coin, FinanceType::Gold,     FinanceType::Gem,
    FinanceType::Ruby, FinanceType::Dinamond, FinanceType::Cash};

// A checked element: a saved one keeps its balance under a fresh key; a new one (or one saved
// before it was ever given its start) starts at `startValue`.
std::shared_ptr<FinanceElementData> CheckElement(std::shared_ptr<FinanceElementData> element,
                                                 FinanceType type, int startValue) {
    if (!element) {
        element = std::make_shared<FinanceElementData>();
    } else if (element->_isInitialized) {
        element->_type = type;
        // Draws a new key for the loaded number; the shown balance stays as it was saved.
        element->_value.ReEncode();
        return element;
    }
    element->_isInitialized = true;
    element->_type = type;
    element->_value = FinanceManager::SafeInt(startValue);
    element->_displayValue = startValue;
    return element;
}

// old + amount, stopping at the largest balance that is kept exactly (never wrapping round).
int AddWithoutWrap(int old, int amount) {
    // Summed in 64 bits so the limit is tested before anything can overflow: 1073741800 + 100
    // gives 1073741900, which is cut to 1073741823.
    const long long sum = static_cast<long long>(old) + amount;
    if (sum > FinanceManager::kMaxBalance) {
        return FinanceManager::kMaxBalance;
    }
    return sum < -FinanceManager::kMaxBalance ? -FinanceManager::kMaxBalance
                                              : static_cast<int>(sum);
}

}  // namespace

std::shared_ptr<Finance::FinanceData> FinanceManager::FinanceData() {
    FinanceManager* manager = Instance();
    return manager != nullptr ? manager->_financeData : nullptr;
}

FinanceManager::~FinanceManager() {
    LiveRecord<Finance::FinanceData>::Release(this);
}

void FinanceManager::LateStart() {
    auto core = LiveSaveRecords::CoreData();
    // The pointer is shared with the core record, so later balance changes land directly in what
    // gets saved.
    _financeData = core->_financeData;
    if (!_financeData) {
        _financeData = std::make_shared<Finance::FinanceData>();
        core->_financeData = _financeData;
        _financeData->_version = _version;
    }
    LiveRecord<Finance::FinanceData>::Set(_financeData, this);
    CheckData(GameManager::IsTestMode());
    // The version is only raised here: a save with a higher number keeps it.
    if (_financeData->_version < _version) {
        _financeData->_version = _version;
    }
    // Both flags are tested when focus is lost, not when subscribing, so switching re-encoding off
    // later still takes effect.
    focusLost_ = GameManager::OnApplicationFocus_False.Subscribe([this] {
        if (_isInitialized && _isEnable_ReEncode) {
            ReEncodeAll();
        }
    });
    _isInitialized = true;
}

void FinanceManager::CheckData(bool isTestMode) {
    // Reaches only elements without a start; a saved balance is not raised to the test amount.
    const int startValue = isTestMode ? kTestModeBalance : 0;
    for (FinanceType type : kAllTypes) {
        // ElementOf gives the address of the slot inside the record, so the assignment replaces
        // the saved element. It is dereferenced unchecked, so a type listed in kAllTypes must have
        // a slot.
        auto* slot = _financeData->ElementOf(type);
        *slot = CheckElement(*slot, type, startValue);
    }
}

void FinanceManager::ReEncodeAll() {
    for (FinanceType type : kAllTypes) {
        const auto& element = *_financeData->ElementOf(type);
        // Values that have no key yet are passed over.
        if (element && element->_isInitialized && element->_value.IsInitialized()) {
            element->_value.ReEncode();
        }
    }
}

std::shared_ptr<FinanceElementData> FinanceManager::GetFinanceElement(
    FinanceType financyType) const {
    if (!_financeData) {
        return nullptr;
    }
    auto* slot = _financeData->ElementOf(financyType);
    return slot != nullptr ? *slot : nullptr;
}

void FinanceManager::IncreaseFinance(FinanceType financeType, int amount) {
    Increase(financeType, amount, true, nullptr);
}

void FinanceManager::IncreaseFinanceWithEffect(FinanceType financeType, int amount) {
    Increase(financeType, amount, false, nullptr);
}

void FinanceManager::IncreaseFinanceWithEffect(FinanceType financeType, int amount, float startX,
                                               float startY) {
    const float startPos[2] = {startX, startY};
    Increase(financeType, amount, false, startPos);
}

void FinanceManager::Increase(FinanceType financeType, int amount, bool showAtOnce,
                              const float* startPos) {
    auto element = GetFinanceElement(financeType);
    if (!element) {
        return;
    }
    if (amount < 0) {
        // Taking money goes through DecreaseFinance, which checks the balance.
        Engine::Debug::LogWarning("IncreaseFinance: (amount < 0): " + std::to_string(amount));
        return;
    }
    const int oldValue = element->_value.Value();
    const int newValue = AddWithoutWrap(oldValue, amount);
    element->_value.SetValue(newValue);
    // For a balance of 100 and an increase of 50, the true balance becomes 150 at once, while the
    // shown one is 150 without effect and 100 with it.
    element->_displayValue = showAtOnce ? newValue : oldValue;
    // Raised after both balances are stored, so handlers read the new state. The amount is the one
    // asked for and can exceed new minus old when the limit cut the sum.
    OnIncreaseFinance.Raise(financeType, amount, oldValue, newValue);
    if (showAtOnce) {
        return;
    }
    if (collectEffect_) {
        collectEffect_(financeType, amount, oldValue, newValue, startPos);
    } else {
        // With no effect registered nobody else would bring the shown balance up to date.
        UpdateDisplayFinance(financeType, newValue);
    }
}

bool FinanceManager::DecreaseFinance(FinanceType financeType, int amount) {
    auto element = GetFinanceElement(financeType);
    if (!element || amount < 0) {
        return false;
    }
    const int oldValue = element->_value.Value();
    // Spending exactly the whole balance is allowed and leaves 0. Together with the negative check
    // above, this keeps the subtraction from overflowing or going below zero.
    if (amount > oldValue) {
        return false;
    }
    const int newValue = oldValue - amount;
    element->_value.SetValue(newValue);
    element->_displayValue = newValue;
    OnDecreaseFinance.Raise(financeType, amount, oldValue, newValue);
    return true;
}

void FinanceManager::UpdateDisplayFinance(FinanceType financeType, int displayValue) {
    auto element = GetFinanceElement(financeType);
    if (!element) {
        return;
    }
    element->_displayValue = displayValue;
    OnUpdateDisplayFinance.Raise(financeType, displayValue);
}

void FinanceManager::IncreaseDisplayFinance(FinanceType financeType, int amount) {
    auto element = GetFinanceElement(financeType);
    if (!element) {
        return;
    }
    // Moves the shown balance alone; the true one is untouched. A negative amount is accepted here
    // and lowers it.
    element->_displayValue = AddWithoutWrap(element->_displayValue, amount);
    OnUpdateDisplayFinance.Raise(financeType, element->_displayValue);
}

int FinanceManager::SetBonus() {
    _bonusIndex += 1;
    // Starting from -1, twelve calls walk entries 0 to 11. The thirteenth reaches 12 and returns
    // to index 8, after which the values repeat as 2, 2, 2, 5.
    if (_bonusIndex >= static_cast<int>(_bonusParam.size())) {
        _bonusIndex = _bonusLockIndex;
    } else if (_bonusIndex < 0) {
        _bonusIndex = 0;  // a start index below -1 set in the scene
    }
    // Assigning a plain number draws a new key for the stored bonus.
    _bonusValue = _bonusParam[static_cast<size_t>(_bonusIndex)];
    return _bonusParam[static_cast<size_t>(_bonusIndex)];
}

}  // namespace MyManager::GameCore::Finance
