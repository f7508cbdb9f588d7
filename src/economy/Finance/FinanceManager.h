#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Abstract/SingletonAbstract.h"
#include "core/Utilities/SafeValue/SafeInt.h"
#include "persistence/GameCore/Finance/FinanceData.h"
#include "persistence/GameCore/Finance/FinanceType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Subscription.h"

namespace MyManager::GameCore::Finance {

// Owns the player's balances inside the core save record and announces every change. Also keeps
// the per-level coin values of the end-of-level screens and the escalating advert bonus.
//
// Money is never created or lost by a mistake: a spend larger than the balance (or negative) is
// refused, a negative increase is refused, and a balance that would pass kMaxBalance stops
// there (the surplus is not paid) instead of wrapping round.
class FinanceManager : public Abstract::SingletonAbstract<FinanceManager> {
  public:
    using SafeInt = Utilities::SafeValue::SafeInt;

    // The largest balance a protected integer holds exactly.
    static constexpr int kMaxBalance = (1 << 30) - 1;
    // The starting balance of every currency in test mode.
    static constexpr int kTestModeBalance = 999999;
    static constexpr int _bonusLockIndex = 8;
    static constexpr std::array<int, 12> _bonusParam = {2, 2, 2, 3, 2, 2, 2, 4, 2, 2, 2, 5};

    // (type, amount as asked, true balance before, true balance after).
    static inline Engine::Event<FinanceType, int, int, int> OnIncreaseFinance;
    static inline Engine::Event<FinanceType, int, int, int> OnDecreaseFinance;
    // (type, shown balance).
    static inline Engine::Event<FinanceType, int> OnUpdateDisplayFinance;

    // The coin-collect effect: plays (type, amount, old, new) from an optional world position
    // and brings the shown balance to `new` through the display operations when it ends. The
    // position (x, y), when there is one, lives only for the call. Set by the effect when it is
    // in the scene; without one the shown balance follows at once.
    using CollectEffect = std::function<void(FinanceType, int, int, int, const float* startPos)>;
    static void SetCollectEffect(CollectEffect effect) { collectEffect_ = std::move(effect); }

    static std::shared_ptr<Finance::FinanceData> FinanceData();

    ~FinanceManager() override;
    void LateStart() override;

    // The element of a currency in the live record; null for an unknown kind or before start.
    std::shared_ptr<FinanceElementData> GetFinanceElement(FinanceType financyType) const;

    void IncreaseFinance(FinanceType financeType, int amount);
    // Adds to the true balance but leaves the shown one where it was for the collect effect.
    void IncreaseFinanceWithEffect(FinanceType financeType, int amount);
    // The same, with the flying coins starting at a world position (x, y).
    void IncreaseFinanceWithEffect(FinanceType financeType, int amount, float startX, float startY);
    // False, and nothing changes, when `amount` is negative or more than the balance.
    bool DecreaseFinance(FinanceType financeType, int amount);
    void UpdateDisplayFinance(FinanceType financeType, int displayValue);
    void IncreaseDisplayFinance(FinanceType financeType, int amount);

    // Moves one step along the bonus table (wrapping to _bonusLockIndex) and returns the value.
    int SetBonus();
    // The next SetBonus returns the table's first entry again.
    void ResetBonus() { _bonusIndex = -1; }

    SafeInt BonusValue() const { return _bonusValue; }
    void SetBonusValue(SafeInt value) { _bonusValue = value; }
    SafeInt CoinInGame() const { return _coinInGame; }
    void SetCoinInGame(SafeInt value) { _coinInGame = value; }
    SafeInt CoinPerGame() const { return _coinPerGame; }
    void SetCoinPerGame(SafeInt value) { _coinPerGame = value; }
    bool IsInitialized() const { return _isInitialized; }

    // Set in the scene (the editor's values).
    int _version = 1;
    bool _isEnable_ReEncode = true;
    int _bonusIndex = -1;

  protected:
    void LateAwake() override { _isInitialized = false; }

  private:
    void CheckData(bool isTestMode);
    void ReEncodeAll();
    void Increase(FinanceType financeType, int amount, bool showAtOnce, const float* startPos);

    static inline CollectEffect collectEffect_;

    bool _isInitialized = false;
    std::shared_ptr<Finance::FinanceData> _financeData;
    SafeInt _bonusValue = 0;
    SafeInt _coinInGame = 0;
    SafeInt _coinPerGame = 100;
    Engine::Subscription focusLost_;
};

}  // namespace MyManager::GameCore::Finance
