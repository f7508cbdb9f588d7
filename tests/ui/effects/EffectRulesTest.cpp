// The plain rules under the interface effects and widgets: how a coin flight's amount is split
// over its coins and settled on the counter, the snapping scroll view's pages and swipes, the
// narrow-screen scaler and the frame-rate read-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "ui/Other/Effect/Finance/CoinFlightLedger.h"
#include "ui/Other/UIQualityInfomation.h"
#include "ui/ScrollSnapPages.h"
#include "ui/Utilities/UIScaler.h"

namespace {

using MyManager::GameCore::Finance::FinanceType;
using MyManager::UI::Other::Effect::Finance::CoinDisplaySteps;
using MyManager::UI::Other::Effect::Finance::CoinFlightLedger;

struct StepsCase {
    int amount;
    int coins;
    int smallest;
    int largest;
};

class CoinSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(CoinSteps, AddUpToTheAmountInNearlyEqualSteps) {
    const StepsCase c = GetParam();
    const std::vector<int> steps = CoinDisplaySteps(c.amount, c.coins);
    ASSERT_EQ(static_cast<int>(steps.size()), c.coins);
    EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), std::max(c.amount, 0));
    EXPECT_EQ(*std::min_element(steps.begin(), steps.end()), c.smallest);
    EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), c.largest);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinSteps,
                         ::testing::Values(StepsCase{100, 15, 6, 7}, StepsCase{10, 15, 0, 1},
                                           StepsCase{0, 15, 0, 0}, StepsCase{30, 15, 2, 2},
                                           StepsCase{1073741823, 15, 71582788, 71582789},
                                           StepsCase{-5, 15, 0, 0}),
                         [](const ::testing::TestParamInfo<StepsCase>& info) {
                             const int a = info.param.amount;
                             return (a < 0 ? "Minus" + std::to_string(-a) : std::to_string(a)) +
                                    "Over" + std::to_string(info.param.coins);
                         });

TEST(CoinSteps, NoCoinsNoSteps) {
    EXPECT_TRUE(CoinDisplaySteps(100, 0).empty());
}

// Two flights in the air at once (100, then 37 while the first is still flying), their coins
// landing in a shuffled order with the last coin of each anywhere in it: the counter, true
// balance less what is still in the air, never passes the balance and ends on it.
TEST(CoinFlightLedger, OverlappingFlightsEndOnTheTrueBalanceWhateverTheOrder) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        CoinFlightLedger ledger;
        int balance = 500;
        struct Coin {
            int flight;
            int step;
            bool last;
        };
        std::vector<Coin> coins;
        for (const int amount : {100, 37}) {
            const int id = ledger.Begin(FinanceType::Coin, amount);
            balance += amount;
            const std::vector<int> steps = CoinDisplaySteps(amount, 15);
            for (size_t i = 0; i < steps.size(); ++i) {
                coins.push_back({id, steps[i], i + 1 == steps.size()});
            }
        }
        EXPECT_EQ(balance - ledger.InFlight(FinanceType::Coin), 500);
        std::mt19937 order(seed);
        std::shuffle(coins.begin(), coins.end(), order);
        for (const Coin& coin : coins) {
            ledger.Land(coin.flight, coin.step, coin.last);
            const int shown = balance - ledger.InFlight(FinanceType::Coin);
            EXPECT_LE(shown, balance);
            EXPECT_GE(shown, 500);
        }
        EXPECT_EQ(ledger.InFlight(FinanceType::Coin), 0) << "seed " << seed;
        EXPECT_EQ(ledger.OpenFlights(), 0);
    }
}

TEST(CoinFlightLedger, CoinsAfterTheLastChangeNothingAndCurrenciesStayApart) {
    CoinFlightLedger ledger;
    const int coin = ledger.Begin(FinanceType::Coin, 10);
    ledger.Begin(FinanceType::Gem, 4);
    EXPECT_TRUE(ledger.Land(coin, 0, true));
    EXPECT_FALSE(ledger.Land(coin, 1, false));
    EXPECT_EQ(ledger.InFlight(FinanceType::Coin), 0);
    EXPECT_EQ(ledger.InFlight(FinanceType::Gem), 4);
    EXPECT_EQ(ledger.SettleAll(), std::vector<FinanceType>{FinanceType::Gem});
    EXPECT_EQ(ledger.InFlight(FinanceType::Gem), 0);
}

// Five pages of 800 with 20 between them, the last two never a stop.
ScrollSnapPages FivePages() {
    return ScrollSnapPages({800, 800, 800, 800, 800}, 20, 2);
}

TEST(ScrollSnapPages, NeverStopsPastTheLastSnapPage) {
    const ScrollSnapPages pages = FivePages();
    EXPECT_EQ(pages.LastPage(), 2);
    EXPECT_EQ(pages.Nearest(-300), 0);
    EXPECT_EQ(pages.Nearest(409), 0);
    EXPECT_EQ(pages.Nearest(411), 1);
    EXPECT_EQ(pages.Nearest(3000), 2);
    EXPECT_EQ(pages.Nearest(9000), 2);
    EXPECT_EQ(pages.Clamp(7), 2);
    EXPECT_FLOAT_EQ(pages.Start(2), 1640);
    EXPECT_FLOAT_EQ(pages.Fractional(820 + 205), 1.25f);
    EXPECT_FLOAT_EQ(pages.Fractional(9000), 2.0f);
    EXPECT_FLOAT_EQ(pages.Fractional(-50), 0.0f);
}

struct SwipeCase {
    int current;
    float offset;
    float towardsNext;
    int expected;
};

class ScrollSwipe : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(ScrollSwipe, LongSwipesTurnThePageShortOnesSnapBack) {
    const SwipeCase c = GetParam();
    EXPECT_EQ(FivePages().AfterDrag(c.current, c.offset, c.towardsNext, 25), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, ScrollSwipe,
    ::testing::Values(SwipeCase{0, 30, 30, 1},     // 30 px towards the next page turns it
                      SwipeCase{0, 20, 20, 0},     // 20 px snaps back
                      SwipeCase{1, 800, -30, 0},   // 30 px back turns back
                      SwipeCase{2, 1660, 30, 2},   // nothing after the last snap page
                      SwipeCase{0, -30, -30, 0},   // nothing before the first
                      SwipeCase{0, 500, 500, 1}),  // a drag onto the next page stays there
    [](const ::testing::TestParamInfo<SwipeCase>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST(UIScaler, ShrinksOnlyScreensNarrowerThanNineBySixteen) {
    EXPECT_NEAR(MyManager::UI::Utilities::UIScaler::ScaleFor(0.45f), 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(MyManager::UI::Utilities::UIScaler::ScaleFor(0.5625f), 1.0f);
    EXPECT_FLOAT_EQ(MyManager::UI::Utilities::UIScaler::ScaleFor(0.75f), 1.0f);
    EXPECT_FLOAT_EQ(MyManager::UI::Utilities::UIScaler::ScaleFor(0.0f), 1.0f);
}

TEST(UIQualityInfomation, ShowsTheFrameRateWithTwoDigitsAndThePing) {
    using MyManager::UI::Other::UIQualityInfomation;
    EXPECT_EQ(UIQualityInfomation::Format(59.6f, 35), "60 fps\n35 ms");
    EXPECT_EQ(UIQualityInfomation::Format(7.2f, 0), "07 fps\n0 ms");
    EXPECT_EQ(UIQualityInfomation::Format(120.4f, 1200), "120 fps\n1200 ms");
}

}  // namespace
