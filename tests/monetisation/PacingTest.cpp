// The advert rules that need no engine: the remote pacing tables, the local gap, what waits for
// an interstitial, who pays a rewarded advert, and the rewarded ids.
#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "monetisation/Ads/AdsRewardedIDs.h"
#include "monetisation/Ads/InterstitialFollowUp.h"
#include "monetisation/Ads/InterstitialGap.h"
#include "monetisation/Ads/RewardedPayouts.h"
#include "services/GameRemote/AdInterPacing.h"

namespace {

using MyManager::GameRemote::AdInterPacing;
using MyManager::Plugin::Ads::AdsRewardedIDs;
using MyManager::Plugin::Ads::InterstitialFollowUp;
using MyManager::Plugin::Ads::InterstitialGap;
using MyManager::Plugin::Ads::RewardedPayouts;
using IntList = AdInterPacing::IntList;

// A list set to std::nullopt stands for a table that is absent, which is not the same as one that
// is present with no entries: an absent level table allows the advert at once, an empty one
// refuses it whatever the plays and seconds.
struct PacingCase {
    const char* what;
    IntList levels, plays, times;
    int level, playCount;
    double seconds;
    bool allows;
};

// The three tables are read side by side, one index for each tier. Level 12 has reached the 10 at
// index 1, so it is judged by kPlays[1] = 2 and kTimes[1] = 60.
const std::vector<int> kLevels{0, 10};
const std::vector<int> kPlays{3, 2};
const std::vector<int> kTimes{120, 60};
const std::vector<int> kEmpty{};

TEST(AdInterPacing, TiersFromTheHighestReachedDecideByPlaysOrSeconds) {
    const PacingCase cases[] = {
        // Tier 0 needs 3 plays or 120 s; tier 1 (level 10 on) needs 2 plays or 60 s.
        {"level 5, 2 plays, 90 s: tier 0 not met", kLevels, kPlays, kTimes, 5, 2, 90, false},
        {"level 12, 2 plays: tier 1 met by plays", kLevels, kPlays, kTimes, 12, 2, 0, true},
        {"level 5, 3 plays", kLevels, kPlays, kTimes, 5, 3, 0, true},
        {"level 5, 120 s", kLevels, kPlays, kTimes, 5, 0, 120, true},
        {"level 12, 1 play, 60 s", kLevels, kPlays, kTimes, 12, 1, 60, true},
        {"level 12, 1 play, 59 s", kLevels, kPlays, kTimes, 12, 1, 59, false},
        {"below every tier", std::vector<int>{3, 10}, kPlays, kTimes, 2, 99, 999, false},
        {"no level table", std::nullopt, kPlays, kTimes, 0, 0, 0, true},
        {"no play table", kLevels, std::nullopt, kTimes, 0, 0, 0, true},
        {"no time table", kLevels, kPlays, std::nullopt, 0, 0, 0, true},
        {"empty level table", kEmpty, kPlays, kTimes, 50, 99, 999, false},
        {"short play table lends its last value", kLevels, std::vector<int>{3}, kTimes, 12, 3, 0,
         true},
        {"short play table, too few plays", kLevels, std::vector<int>{3}, kTimes, 12, 2, 0, false},
        {"empty play table: only seconds decide", kLevels, kEmpty, kTimes, 12, 99, 60, true},
        {"empty play and time tables never allow", kLevels, kEmpty, kEmpty, 12, 99, 999, false},
    };
    // All rows share one assertion, so the row's label goes into the failure message to tell which
    // of them broke.
    for (const PacingCase& c : cases) {
        EXPECT_EQ(
            AdInterPacing::Allows(c.levels, c.plays, c.times, c.level, c.playCount, c.seconds),
            c.allows)
            << c.what;
    }
}

TEST(AdInterPacing, FirstStartDefaultsNeedTwoPlaysOrFiftySecondsFromLevelThree) {
    const std::vector<int> levels{3, 10, 25, 50, 100, 150};
    // This table is one entry shorter than the level table. Level 160 reaches index 5, past its
    // end, and borrows the last value, 2.
    const std::vector<int> plays{2, 2, 2, 2, 2};
    const std::vector<int> times{50, 50, 50, 50, 50, 50};
    // Level 2 is under the first threshold of 3, so no tier applies and 5 plays with 500 s count
    // for nothing.
    EXPECT_FALSE(AdInterPacing::Allows(levels, plays, times, 2, 5, 500));
    // Both measures are one short of tier 0: 1 play of 2 and 49 s of 50.
    EXPECT_FALSE(AdInterPacing::Allows(levels, plays, times, 3, 1, 49));
    EXPECT_TRUE(AdInterPacing::Allows(levels, plays, times, 3, 2, 0));
    // With 0 plays the borrowed play limit is not met, so the 50 s in the last time entry must
    // grant this on their own.
    EXPECT_TRUE(AdInterPacing::Allows(levels, plays, times, 160, 0, 50));
}

TEST(InterstitialGap, BlocksUntilAWholeGapAfterStartAndAfterEachShow) {
    InterstitialGap gap;
    // The gap of 5 s counts from the start time given here, so the first advert is due at 100 + 5
    // = 105, and that exact moment is already allowed.
    gap.Setup(5.0f, 100.0);
    EXPECT_FALSE(gap.Allows(104.9));
    EXPECT_TRUE(gap.Allows(105.0));
    gap.Reset(200.0);  // shown at T = 200
    EXPECT_FALSE(gap.Allows(204.99));
    EXPECT_TRUE(gap.Allows(205.0));
    EXPECT_DOUBLE_EQ(gap.SecondsSinceLastShow(230.0), 30.0);
    // A gap of zero must not block even at the instant of setup, when no time at all has passed.
    gap.Setup(0.0f, 300.0);
    EXPECT_TRUE(gap.Allows(300.0));
}

TEST(InterstitialFollowUp, EveryHeldActionRunsInOrderWhenTheAdvertEnds) {
    InterstitialFollowUp followUp;
    std::vector<std::string> ran;
    // The numbers are the current time and the longest wait in seconds. Hold only stores the
    // action; it runs later, from End or from EndIfOverdue.
    followUp.Hold([&] { ran.push_back("win panel"); }, 0.0, 90.0);
    followUp.Hold([&] { ran.push_back("home"); }, 1.0, 90.0);  // a second request survives
    EXPECT_TRUE(followUp.IsHolding());
    EXPECT_TRUE(ran.empty());
    followUp.End();
    EXPECT_THAT(ran, ::testing::ElementsAre("win panel", "home"));
    EXPECT_FALSE(followUp.IsHolding());
    // The first End emptied the list, so a second end of the same advert must find nothing to run.
    followUp.End();
    EXPECT_EQ(ran.size(), 2u);  // each runs once
}

TEST(InterstitialFollowUp, AnAdvertThatNeverEndsReleasesItsActionsAtTheDeadline) {
    InterstitialFollowUp followUp;
    int ran = 0;
    followUp.Hold([&] { ++ran; }, 10.0, 90.0);
    // The deadline stays at 10 + 90 = 100. Were it moved by each Hold, it would now be 140 and the
    // first action would wait too long.
    followUp.Hold([&] { ++ran; }, 50.0, 90.0);  // joins the first advert's deadline
    EXPECT_FALSE(followUp.EndIfOverdue(99.9));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(followUp.EndIfOverdue(100.0));
    EXPECT_EQ(ran, 2);
    // Nothing is held after the release, so even a time far past the old deadline reports no
    // overdue advert.
    EXPECT_FALSE(followUp.EndIfOverdue(500.0));
}

TEST(InterstitialFollowUp, AFailingActionIsReportedAndTheOthersStillRun) {
    InterstitialFollowUp followUp;
    std::vector<std::string> errors;
    bool later = false;
    // The exception must not leave End, or the action behind it would be lost. Its what() text
    // goes to the callback that End is given.
    followUp.Hold([] { throw std::runtime_error("panel gone"); }, 0.0, 90.0);
    followUp.Hold([&] { later = true; }, 0.0, 90.0);
    followUp.End([&](const char* what) { errors.emplace_back(what); });
    EXPECT_THAT(errors, ::testing::ElementsAre("panel gone"));
    EXPECT_TRUE(later);
}

TEST(InterstitialFollowUp, AnActionHeldWhileTheOthersRunWaitsForTheNextAdvert) {
    InterstitialFollowUp followUp;
    int next = 0;
    // The outer action calls Hold while End is running. End therefore has to keep to the actions
    // held before it began; if it ran until the list was empty, the inner action would run at once
    // and next would already be 1.
    followUp.Hold([&] { followUp.Hold([&] { ++next; }, 5.0, 90.0); }, 0.0, 90.0);
    followUp.End();
    EXPECT_EQ(next, 0);
    EXPECT_TRUE(followUp.IsHolding());
    // The inner Hold starts a new wait from its own time, 5 + 90 = 95, and does not inherit the
    // first deadline of 90.
    EXPECT_DOUBLE_EQ(followUp.Deadline(), 95.0);
    followUp.End();
    EXPECT_EQ(next, 1);
}

TEST(RewardedPayouts, TheLatestLivePayerPaysAndADroppedOneNever) {
    RewardedPayouts payouts;
    std::vector<std::string> paid;
    EXPECT_FALSE(payouts.Pay(AdsRewardedIDs::play_Hint));
    // The returned subscription keeps the payer registered, so it has to be stored for as long as
    // the payer should be paid.
    Engine::Subscription parking =
        payouts.Set(AdsRewardedIDs::play_Hint, [&] { paid.push_back("parking"); });
    {
        // This later payer hides the parking one without removing it. When the block ends its
        // subscription is destroyed, and the next Pay goes back to parking.
        Engine::Subscription water =
            payouts.Set(AdsRewardedIDs::play_Hint, [&] { paid.push_back("water"); });
        EXPECT_TRUE(payouts.Pay(AdsRewardedIDs::play_Hint));
    }
    EXPECT_TRUE(payouts.Pay(AdsRewardedIDs::play_Hint));
    // Payers are kept by id, so the live hint payer must not answer for a different advert.
    EXPECT_FALSE(payouts.Pay(AdsRewardedIDs::play_SkipLevel));
    // Dropping the subscription by hand has the same effect as letting it go out of scope: with
    // both payers gone, the id has none.
    parking.Unsubscribe();
    EXPECT_FALSE(payouts.Has(AdsRewardedIDs::play_Hint));
    EXPECT_THAT(paid, ::testing::ElementsAre("water", "parking"));
}

TEST(AdsRewardedIDs, EveryNameHasItsOwnStableIdAndAnUnknownIdNoRow) {
    // A set drops duplicates, so its size equals the number of rows only if no two names share an
    // id.
    std::set<int> ids;
    for (const auto& row : AdsRewardedIDs::Rows()) {
        EXPECT_EQ(row.id, AdsRewardedIDs::IdOf(row.name)) << row.name;
        ids.insert(row.id);
        // This one is an ASSERT because the next line dereferences the optional.
        ASSERT_TRUE(AdsRewardedIDs::Find(row.id).has_value());
        EXPECT_EQ(AdsRewardedIDs::Find(row.id)->name, row.name);
    }
    EXPECT_EQ(ids.size(), AdsRewardedIDs::Rows().size());
    // Adding or removing a row means changing this number too.
    EXPECT_EQ(AdsRewardedIDs::Rows().size(), 13u);
    // The constant is tied to the spelled name, so changing the text "Play Hint" in the table
    // would break this match.
    EXPECT_EQ(AdsRewardedIDs::play_Hint, AdsRewardedIDs::IdOf("Play Hint"));
    EXPECT_FALSE(AdsRewardedIDs::Find(12345).has_value());
}

}  // namespace
