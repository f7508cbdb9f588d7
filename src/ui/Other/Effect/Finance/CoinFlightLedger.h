#pragma once

#include <map>
#include <vector>

#include "persistence/GameCore/Finance/FinanceType.h"

namespace MyManager::UI::Other::Effect::Finance {

// What each of `coinCount` coins adds to the shown balance when `amount` is paid through them:
// the whole share, one more on the coins where the remainder adds up to a whole coin, so the
// steps always add up to `amount` exactly (100 over 15 coins: steps of 6 and 7). Empty for a
// count below 1; a negative amount counts as 0.
std::vector<int> CoinDisplaySteps(int amount, int coinCount);

// The coin flights in the air and what they still owe the shown balance. The counter shows the
// true balance less what is still in the air, so however flights overlap and whatever order
// their coins land in, the counter ends on the true balance once the last flight is down.
class CoinFlightLedger {
  public:
    using FinanceType = GameCore::Finance::FinanceType;

    // A flight of `amount` coins of a currency takes off; its id.
    int Begin(FinanceType type, int amount);
    // A coin of flight `id` lands with its step; the last coin settles the whole flight. False
    // for a flight that has already landed (a coin arriving after the last one).
    bool Land(int id, int step, bool isLastCoin);
    // Coins of that currency still in the air.
    int InFlight(FinanceType type) const;
    // Flights still in the air (of every currency).
    int OpenFlights() const { return static_cast<int>(flights_.size()); }
    // Every flight settled at once (the effect goes away mid-flight); the currencies they were.
    std::vector<FinanceType> SettleAll();

  private:
    struct Flight {
        FinanceType type;
        int owed = 0;
    };
    std::map<int, Flight> flights_;
    int nextId_ = 1;
};

}  // namespace MyManager::UI::Other::Effect::Finance
