/*
 * Splits a payment into whole-coin steps and tracks, by flight id, how much of each payment has
 * yet to land. Ids count upwards and are not reused, so a late coin cannot touch a newer flight.
 */
#include "ui/Other/Effect/Finance/CoinFlightLedger.h"

#include <algorithm>

namespace MyManager::UI::Other::Effect::Finance {

std::vector<int> CoinDisplaySteps(int amount, int coinCount) {
    std::vector<int> steps;
    if (coinCount < 1) {
        return steps;
    }
    const long long total = std::max(amount, 0);
    steps.reserve(static_cast<size_t>(coinCount));
    // Whole numbers only: coin i brings the count from floor(i*a/n) to floor((i+1)*a/n).
    for (long long i = 0; i < coinCount; ++i) {
        // For 100 over 15 coins, the first goes from 0 to 6 and the second from 6 to 13, steps of
        // 6 and 7. The long long product keeps large amounts from overflowing.
        const long long before = i * total / coinCount;
        const long long after = (i + 1) * total / coinCount;
        steps.push_back(static_cast<int>(after - before));
    }
    return steps;
}

int CoinFlightLedger::Begin(FinanceType type, int amount) {
    const int id = nextId_++;
    flights_[id] = Flight{type, std::max(amount, 0)};
    return id;
}

bool CoinFlightLedger::Land(int id, int step, bool isLastCoin) {
    const auto it = flights_.find(id);
    if (it == flights_.end()) {
        return false;
    }
    // Whatever is still owed goes with the entry, even if earlier coins have not landed.
    if (isLastCoin) {
        flights_.erase(it);
        return true;
    }
    it->second.owed = std::max(0, it->second.owed - std::max(step, 0));
    return true;
}

int CoinFlightLedger::InFlight(FinanceType type) const {
    int owed = 0;
    for (const auto& [id, flight] : flights_) {
        if (flight.type == type) {
            owed += flight.owed;
        }
    }
    return owed;
}

std::vector<CoinFlightLedger::FinanceType> CoinFlightLedger::SettleAll() {
    std::vector<FinanceType> types;
    for (const auto& [id, flight] : flights_) {
        // Lists a currency once even with several flights, so the caller refreshes its counter
        // once.
        if (std::find(types.begin(), types.end(), flight.type) == types.end()) {
            types.push_back(flight.type);
        }
    }
    flights_.clear();
    return types;
}

}  // namespace MyManager::UI::Other::Effect::Finance
