/*
 * Checks the spin wheel from its arithmetic up to its payouts. Table tests call the stateless draw
 * and clock functions with hand-worked inputs, passing the time in as ticks. The Wheel tests then
 * run the real managers in a scene, where StartWheel puts in the slots before the first frame and
 * fetches the managers the tests use. Those tests steer time through the fixture's now_ and
 * anchored_, and read results from the managers, the recorded interface calls and the saved data.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "EconomyFixture.h"
#include "core/Utilities/DateTimeTicks.h"
#include "economy/Reward/SpinReward/FreeSpinClock.h"
#include "economy/Reward/SpinReward/SpinPrizeDraw.h"
#include "persistence/GameCore/Skin/SkinData.h"
#include "persistence/GameCore/SpinReward/SpinRewardData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace EconomyTest {
namespace {

using MyManager::GameCore::ToTicks;
using MyManager::GameCore::Reward::SpinReward::FreeSpinClock;
using MyManager::GameCore::Reward::SpinReward::SpinPrizeSlot;
using MyManager::GameCore::Reward::SpinReward::SpinRewardData;
using MyManager::GameCore::Reward::SpinReward::SpinRewardItem;
using ::testing::ElementsAre;

// Stored times are ticks while waits and played time are seconds, so the tables multiply offsets
// in seconds by this.
constexpr std::int64_t kSecond = MyManager::GameCore::kTicksPerSecond;

TEST(SpinPrizeSlot, TheFirstSlotWhoseRunningWeightReachesTheDrawWins) {
    struct Case {
        std::vector<float> weights;
        float r;
        int slot;
    };
    // Weights 10, 0, 30 give running sums 10, 10, 40. A draw of 10 is reached by slot 0 already;
    // 10.5 passes slot 1, whose sum is still 10, and stops at slot 2. Reaching includes equality,
    // so a draw of exactly 0 takes slot 0 even at weight 0. An empty list also answers 0.
    const Case cases[] = {
        {{10, 0, 30}, 10.0f, 0}, {{10, 0, 30}, 10.5f, 2}, {{10, 0, 30}, 40.0f, 2},
        {{10, 0, 30}, 0.0f, 0},  {{0, 5}, 0.0f, 0},       {{0, 5}, 0.1f, 1},
        {{}, 3.0f, 0},           {{1, 1}, 2.5f, 0},  // past the sum (float sums): slot 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpinPrizeSlot(c.weights, c.r), c.slot) << c.r;
    }
}

TEST(FreeSpinClock, DurationsReadOrAreRefused) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    // Two parts are hours and minutes, so 00:10 is 600 seconds. The days stand before a dot:
    // 2.01:02:03 is 172800 + 3600 + 120 + 3 = 176523. A minute of 61, a sign or a fourth colon
    // part refuses the whole text.
    const Case cases[] = {
        {"1.00:00:00", 86400},      {"04:30:00", 16200},        {"00:10", 600},
        {"2.01:02:03", 176523},     {"", std::nullopt},         {"day", std::nullopt},
        {"00:61:00", std::nullopt}, {"-1:00:00", std::nullopt}, {"1:2:3:4", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FreeSpinClock::ParseDuration(c.text), c.seconds) << c.text;
    }
}

// Hours run on past 24 instead of turning into days. Fractions round up, so 59.2 seconds shows a
// full minute and a wait with 0.4 seconds left still shows one second, not zero.
TEST(FreeSpinClock, WaitTextCountsWholeHoursUncapped) {
    EXPECT_EQ(FreeSpinClock::WaitText(26 * 3600 + 5 * 60), "Wait 26:05:00");
    EXPECT_EQ(FreeSpinClock::WaitText(59.2), "Wait 00:01:00");
    EXPECT_EQ(FreeSpinClock::WaitText(0.4), "Wait 00:00:01");
}

// The wait between free spins: the network clock counts once both ends are anchored; the
// played time counts always; the computer's clock alone never does.
TEST(FreeSpinClock, OnlyTrustedTimeCountsDownTheWait) {
    const std::int64_t spin =
        ToTicks(std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{10});
    const double day = 86400.0;
    struct Case {
        bool spunAnchored;
        bool anchoredNow;
        double playedSeconds;
        std::int64_t nowTicks;
        bool available;
    };
    // The clock difference counts only with both flags set, and the wait must be exceeded, not
    // just met. In the fifth row that difference is zero and the played time alone frees the spin;
    // in the last it is negative, leaving ten played seconds against a day.
    const Case cases[] = {
        {true, true, 0, spin + 86400 * kSecond, false},       // exactly a day: not yet
        {true, true, 0, spin + 86401 * kSecond, true},        // just after
        {true, false, 0, spin + 5 * 86400 * kSecond, false},  // the computer says so, alone
        {false, true, 0, spin + 5 * 86400 * kSecond, false},  // spun by the computer's clock
        {true, false, day + 1, spin, true},                   // a day of play, clock moved back
        {true, true, 10, spin - 86400 * kSecond, false},      // clock back: the wait stays
    };
    for (const Case& c : cases) {
        SpinRewardData data;
        data._freeSpin_LastSpinTime = spin;
        data._freeSpin_IsAnchored = c.spunAnchored;
        data._freeSpin_PlayedSeconds = c.playedSeconds;
        EXPECT_EQ(FreeSpinClock::IsFreeSpinAvailable(data, day, c.anchoredNow, c.nowTicks),
                  c.available)
            << c.spunAnchored << c.anchoredNow << c.playedSeconds;
    }
    // A record with its default values means no spin was ever made, so there is no wait to count,
    // even without an anchor and at tick 0.
    SpinRewardData never;
    EXPECT_TRUE(FreeSpinClock::IsFreeSpinAvailable(never, day, false, 0));
}

TEST(FreeSpinClock, AdvertSpinsRefillOnALaterDayOnly) {
    const std::int64_t today = FreeSpinClock::DayStart(
        ToTicks(std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{9}));
    const std::int64_t day = 86400 * kSecond;
    struct Case {
        std::int64_t refilled;
        bool refills;
        std::int64_t afterwards;
    };
    // A stamp left in the future would hold back refills until the clock passed it. Pulling it
    // back to today lets the next day refill as usual, without giving spins for the clock change
    // itself.
    const Case cases[] = {
        {today, false, today},
        {today - day, true, today},
        {today - 3 * day, true, today},
        {today + 2 * day, false, today},  // a clock that was ahead: back to today, no refill
    };
    for (const Case& c : cases) {
        SpinRewardData data;
        // One spin left tells the outcomes apart: a refill sets 5, anything else keeps 1.
        data._adsSpinLeft = 1;
        data._adsSpin_LastRefreshTime = c.refilled;
        // The call comes an hour into the day, yet the expected stamp is the start of the day, so
        // later calls on the same day compare equal and refill nothing.
        FreeSpinClock::RefillAdsSpins(data, today + 3600 * kSecond);
        EXPECT_EQ(static_cast<int>(data._adsSpinLeft), c.refills ? 5 : 1) << c.refilled;
        EXPECT_EQ(data._adsSpin_LastRefreshTime, c.afterwards);
    }
}

// All slots share a name and an icon, so tests tell them apart by index. A skin slot carries coins
// too, as the payout for when no wheel skin is left to win.
SpinRewardItem Slot(float weight, int coins, bool skin = false) {
    SpinRewardItem slot;
    slot._name = "slot";
    slot._icon = "coin";
    slot._ration = weight;
    slot._financeValue = coins;
    slot._isSkinReward = skin;
    return slot;
}

class Wheel : public EconomyFixture {
  protected:
    // BuildScene has to come first, as the manager instances are used right after it. An empty
    // skin list leaves the skin manager's own list in place. The function returns void because
    // ASSERT_TRUE requires it.
    void StartWheel(std::vector<SpinRewardItem> slots, std::vector<SkinItemInfo> skins = {}) {
        BuildScene();
        RecordInterfaceCalls();
        SpinRewardManager::Instance()->_spinRewardItems = std::move(slots);
        if (!skins.empty()) {
            SkinManager::Instance()->_skinInfos = std::move(skins);
        }
        // The limit of ten frames turns a start that never completes into a failed assertion
        // instead of an endless loop.
        for (int frame = 0; frame < 10 && !gameplay_->IsInitialized(); ++frame) {
            StepFrames(1);
        }
        ASSERT_TRUE(gameplay_->IsInitialized());
        skins_ = SkinManager::Instance();
        wheel_ = SpinRewardManager::Instance();
        finance_ = FinanceManager::Instance();
    }
};

TEST_F(Wheel, ANewPlayerHasAFreeSpinAndFiveAdvertSpins) {
    StartWheel({Slot(1, 10)});
    EXPECT_TRUE(wheel_->IsFreeSpinAvailable());
    EXPECT_EQ(wheel_->AdsSpinLeft(), 5);
    MyManager::GameCore::GameCoreDataManager::SaveData_Handle();
    const auto saved = SavedCore()["_spinRewardData"];
    EXPECT_EQ(saved["_freeSpin_LastSpinTime"], 0);
    EXPECT_EQ(saved["_adsSpinLeft"]["_value"], 5);
}

// Many draws land on each slot about as often as its weight says (five standard deviations).
TEST_F(Wheel, TheDrawFollowsTheWeights) {
    StartWheel({Slot(10, 1), Slot(0, 2), Slot(30, 3), Slot(60, 4)});
    // A fixed seed repeats the same draws in each run, so the statistical check cannot fail now
    // and then by chance.
    Engine::Random::InitState(1234);
    constexpr int kDraws = 20000;
    std::vector<int> counts(4, 0);
    for (int i = 0; i < kDraws; ++i) {
        ++counts[static_cast<std::size_t>(wheel_->SetSpinRewardIndex())];
    }
    EXPECT_EQ(counts[1], 0) << "a slot of weight 0 never wins";
    // The weights add up to 100, so each share is the weight divided by 100. Slot 1 is left out of
    // the loop because its count is checked exactly above.
    const double shares[] = {0.1, 0.0, 0.3, 0.6};
    for (int slot : {0, 2, 3}) {
        const double p = shares[slot];
        // Standard deviation of a binomial count. For slot 0 it is the root of 20000 * 0.1 * 0.9,
        // about 42.4, so counts within about 212 of 2000 pass.
        const double sigma = std::sqrt(kDraws * p * (1 - p));
        EXPECT_NEAR(counts[static_cast<std::size_t>(slot)], kDraws * p, 5 * sigma) << slot;
    }
}

TEST_F(Wheel, AWheelWithoutSlotsDrawsSlotZeroAndPaysNothing) {
    StartWheel({});
    EXPECT_EQ(wheel_->GetSpinRewardItemsLength(), 0);
    EXPECT_EQ(wheel_->SetSpinRewardIndex(), 0);
    // Index 0 names no slot in an empty list, so the payout has to cope with an index outside it.
    wheel_->RewardItem();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(sounds_.empty());
}

// A coin slot pays and saves; a skin slot opens the skin reward, or pays its coins once every
// wheel skin is owned.
TEST_F(Wheel, PayoutsAreCoinsOrASkinAndAreSaved) {
    // Of the three skins, only the one at index 1 can be won here. The one at index 2 becomes the
    // free-skin target later, but the wheel does not give it.
    StartWheel({Slot(1, 150), Slot(0, 70, true)},
               {FoundSkin(false, false), FoundSkin(false, true), FoundSkin(true, false)});
    wheel_->SetSpinRewardIndex();
    ASSERT_EQ(wheel_->SpinRewardIndex(), 0);
    wheel_->RewardItem();
    EXPECT_EQ(Coins(), 150);
    // No save is requested in this test, so the coins must have been saved by the payout.
    EXPECT_EQ(SavedCore()["_financeData"]["_coin"]["_value"]["_value"], 150);
    EXPECT_THAT(sounds_, ElementsAre("Spin Coin Reward"));

    // Moving the weight from slot 0 to slot 1 steers the next draw to the skin slot.
    wheel_->_spinRewardItems[0]._ration = 0;
    wheel_->_spinRewardItems[1]._ration = 1;
    ASSERT_EQ(wheel_->SetSpinRewardIndex(), 1);
    wheel_->RewardItem();
    EXPECT_THAT(skinRewards_, ElementsAre(1));
    EXPECT_EQ(skins_->GetFreeSkinIndex(), 1) << "the won skin is the free-skin target now";
    skins_->UnlockSkin(1, SkinType::Default);  // what the skin-reward popup does
    EXPECT_EQ(skins_->GetFreeSkinIndex(), 2);

    sounds_.clear();
    // There is no new draw, so this pays slot 1 again: 150 + 70 = 220. The skin rewards were not
    // cleared, so a single entry below proves that no second one opened.
    wheel_->RewardItem();
    EXPECT_EQ(Coins(), 220) << "every wheel skin owned: the slot pays its coins";
    EXPECT_THAT(sounds_, ElementsAre("Spin Coin Reward"));
    EXPECT_THAT(skinRewards_, ElementsAre(1));
}

TEST_F(Wheel, AnAdvertSpinUsesOneSpinOfTheDay) {
    StartWheel({Slot(1, 10)});
    for (int left = 4; left >= 0; --left) {
        ASSERT_TRUE(wheel_->IsAdsSpinAvailable());
        wheel_->AdsSpin();
        EXPECT_EQ(wheel_->AdsSpinLeft(), left);
    }
    EXPECT_FALSE(wheel_->IsAdsSpinAvailable());
    // A spin with none left changes nothing; the count stays at 0 rather than going negative.
    wheel_->AdsSpin();
    EXPECT_EQ(wheel_->AdsSpinLeft(), 0);
    // Twenty-four hours reach the next day from any time of day. No frame runs in between, so
    // reading the count is enough to refill it.
    now_ += std::chrono::hours{24};
    EXPECT_EQ(wheel_->AdsSpinLeft(), 5) << "the next day refills them";
}

TEST_F(Wheel, AnUnreadableWaitStillWaitsADay) {
    BuildScene();
    RecordInterfaceCalls();
    // The text must be in place before the first frames, which is why this test does not use
    // StartWheel.
    SpinRewardManager::Instance()->_freeSpinDuration_Str = "soon";
    StepFrames(10);
    wheel_ = SpinRewardManager::Instance();
    ASSERT_TRUE(wheel_->IsInitiazlied());
    EXPECT_EQ(wheel_->FreeSpinDuration(), 86400.0);
    wheel_->FreeSpin();
    now_ += std::chrono::hours{1};
    EXPECT_FALSE(wheel_->IsFreeSpinAvailable());
    EXPECT_NE(FindLine("is no time span"), nullptr);
}

// Spun while the clock has no network anchor, the wait counts the time played, kept across a
// restart; moving the computer's clock back or forward changes nothing.
TEST_F(Wheel, TheFreeSpinTimerSurvivesARestartWithTheClockMovedBack) {
    // Set before the spin, so that the spin is stored as unanchored and clock differences cannot
    // shorten its wait.
    anchored_ = false;
    StartWheel({Slot(1, 10)});
    wheel_->_freeSpinDuration_Str = "00:01:00";
    wheel_->FreeSpin();
    const double spunAt = Engine::Time::realtimeSinceStartup();
    StepFrames(30 * 60);  // about half a minute of play
    // The played time is measured rather than taken from the frame count, which allows the narrow
    // tolerance below.
    const double played = Engine::Time::realtimeSinceStartup() - spunAt;
    EXPECT_FALSE(wheel_->IsFreeSpinAvailable());
    const double left = wheel_->FreeSpinRemaining();
    EXPECT_NEAR(left, 60.0 - played, 0.1);
    MyManager::GameCore::GameCoreDataManager::SaveData_Handle();

    now_ -= std::chrono::hours{48};
    Restart();
    wheel_->_freeSpinDuration_Str = "00:01:00";
    EXPECT_FALSE(wheel_->IsFreeSpinAvailable());
    EXPECT_NEAR(wheel_->FreeSpinRemaining(), left, 1.0);
    // With the 48 hours taken off earlier, the clock now stands about 28 days after the spin, far
    // beyond the one-minute wait.
    now_ += std::chrono::hours{24 * 30};
    EXPECT_FALSE(wheel_->IsFreeSpinAvailable()) << "the computer's clock alone gives nothing";
    const double restartedAt = Engine::Time::realtimeSinceStartup();
    // Up to 7200 frames, about two minutes of play, leaves ample room for the roughly thirty
    // seconds still to wait.
    for (int frame = 0; frame < 120 * 60 && !wheel_->IsFreeSpinAvailable(); ++frame) {
        StepFrames(1);
    }
    EXPECT_TRUE(wheel_->IsFreeSpinAvailable());
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - restartedAt, left, 0.1);
}

}  // namespace
}  // namespace EconomyTest
