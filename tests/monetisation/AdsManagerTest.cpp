// The ads manager inside the booted game, with stand-in advert sources whose every answer the
// test decides: the show loop, a second rewarded request, payouts, retries, pacing, adverts
// switched off, test mode and what waits for an interstitial.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

using AdsTest::AdsFixture;
using MyManager::GameRemote::GameRemoteData;
using MyManager::GameSetting::GameSettingData;
using MyManager::Plugin::Ads::AdsManager;
using MyManager::Plugin::Ads::AdsRewardedIDs;
using MyManager::Plugin::Ads::IAdController;

// An advert source that answers as told and opens its adverts at once, as a real one reports.
class FakeAdController : public IAdController {
  public:
    // What the source will answer. A test changes these between calls, and all start out willing.
    bool interstitialReady = true;
    bool rewardedReady = true;
    bool bannerShows = true;
    // Counts of what the manager asked for. The show counters rise only when the source agrees,
    // the load counters at each request.
    int interstitialShows = 0;
    int rewardedShows = 0;
    int bannerShown = 0;
    int interstitialLoads = 0;
    int rewardedLoads = 0;

    // A refusal is just false, with no report to the manager. A success is reported before the
    // call returns, so the manager must cope with OnShow_Success arriving inside its own show
    // call.
    bool Interstitial_ShowAd() override {
        if (!interstitialReady) {
            return false;
        }
        ++interstitialShows;
        AdsManager::Instance()->Interstitial_OnShow_Success();
        return true;
    }
    bool Rewarded_ShowAd() override {
        if (!rewardedReady) {
            return false;
        }
        ++rewardedShows;
        AdsManager::Instance()->Reward_OnShow_Success();
        return true;
    }
    bool Banner_ShowAd() override {
        bannerShown += bannerShows ? 1 : 0;
        return bannerShows;
    }
    // Loads are counted and never answered, so a load failure happens only when a test reports one
    // itself.
    void Interstitial_LoadAd() override { ++interstitialLoads; }
    void Rewarded_LoadAd() override { ++rewardedLoads; }
};

// Tests call BootWithFakes() first; until then ads is null and fakes is empty. Afterwards they
// play the advert service's part by calling the manager's On... methods, and mostly step one frame
// to let it act on them.
class AdsManagerTest : public AdsFixture {
  protected:
    // Boots the game and puts two stand-in sources in place of the mediation service.
    void BootWithFakes(const Scenes::StartupSettings& settings = {}) {
        Boot(settings);
        ads = AdsManager::Instance();
        // The mediation and house-advert controllers go (and with them their events); the
        // stand-ins are the only sources, none of them the house-advert fallback.
        while (ads->transform()->childCount() > 0) {
            Engine::GameObject* child = ads->transform()->GetChild(0)->gameObject();
            // Detaching lowers the child count at once, so the loop ends no matter when Destroy
            // takes effect.
            child->transform()->SetParent(nullptr, false);
            Engine::Object::Destroy(child);
        }
        // Both the switch and the controller are cleared, so a refused show cannot fall back to a
        // house advert.
        ads->_isEnable_AdsOffline = false;
        ads->SetAdController_Offline(nullptr);
        Step();
        for (const char* name : {"FakeA", "FakeB"}) {
            fakes.push_back(Engine::GameObject::Create(name, ads->transform())
                                ->AddComponent<FakeAdController>());
        }
        // Run a second time so that the manager collects its new children as controllers. FakeA
        // becomes index 0 and FakeB index 1, the order the tests rely on.
        ads->LateStart();
        Step();
        ASSERT_EQ(ads->AdControllers().size(), 2u);
        // The set-up may itself have asked for loads, so the counters start again from zero for
        // the test.
        for (FakeAdController* fake : fakes) {
            fake->interstitialLoads = 0;
            fake->rewardedLoads = 0;
        }
    }

    AdsManager* ads = nullptr;
    std::vector<FakeAdController*> fakes;
};

TEST_F(AdsManagerTest, TheShowLoopStopsAtTheFirstAdvertThatOpens) {
    BootWithFakes();
    struct Case {
        const char* what;
        bool rewarded;
        bool firstReady;
        // Index in fakes of the source expected to show, the other one having to stay at zero.
        int shownBy;
    };
    const Case cases[] = {{"interstitial, both ready", false, true, 0},
                          {"interstitial, only the second", false, false, 1},
                          {"rewarded, both ready", true, true, 0},
                          {"rewarded, only the second", true, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same two sources serve all the cases, so counters and answers left by the previous
        // case are cleared first.
        for (FakeAdController* fake : fakes) {
            fake->interstitialShows = fake->rewardedShows = 0;
            fake->interstitialReady = fake->rewardedReady = true;
        }
        // With firstReady false, FakeA refuses without counting and the manager goes on to FakeB.
        // With it true, FakeA opens and FakeB must not be asked, although it is ready too.
        fakes[0]->interstitialReady = fakes[0]->rewardedReady = c.firstReady;
        const bool shown = c.rewarded ? ads->Reward_Show(AdsRewardedIDs::play_Hint)
                                      : ads->Interstitial_ShowImmediately();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(ads->IsShowingAdFullScreen());
        for (int i = 0; i < 2; ++i) {
            const int shows = c.rewarded ? fakes[i]->rewardedShows : fakes[i]->interstitialShows;
            EXPECT_EQ(shows, i == c.shownBy ? 1 : 0) << "controller " << i;
        }
        // Never a second full-screen advert over the first.
        EXPECT_FALSE(ads->Interstitial_ShowImmediately());
        EXPECT_FALSE(ads->Reward_Show(AdsRewardedIDs::play_SkipLevel));
        // The close has to match the kind of advert that was opened, or the next case would start
        // with one still on screen.
        c.rewarded ? ads->Reward_OnClose() : ads->Interstitial_OnClose();
        Step();
        EXPECT_FALSE(ads->IsShowingAdFullScreen());
    }
}

TEST_F(AdsManagerTest, ASecondRewardedRequestIsRefusedAndTheFirstOneIsPaid) {
    BootWithFakes();
    int hints = 0;
    int skips = 0;
    Engine::Subscription hint =
        AdsManager::SetRewardedPayout(AdsRewardedIDs::play_Hint, [&] { ++hints; });
    Engine::Subscription skip =
        AdsManager::SetRewardedPayout(AdsRewardedIDs::play_SkipLevel, [&] { ++skips; });
    ASSERT_TRUE(ads->Reward_Show(AdsRewardedIDs::play_Hint));
    EXPECT_FALSE(ads->Reward_Show(AdsRewardedIDs::play_SkipLevel));
    // Only marks the reward as due. The payer is called in the next frame's update, which is why
    // the counters are read after Step().
    ads->Reward_OnRewarded();
    // Still refused while the payout is due.
    EXPECT_FALSE(ads->Reward_Show(AdsRewardedIDs::play_SkipLevel));
    Step();
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(fakes[0]->rewardedShows, 1);
}

TEST_F(AdsManagerTest, EveryRewardedIdPaysItsPayerOnceThenSavesAndLogs) {
    BootWithFakes();
    const std::filesystem::path save = folder_ / "SettingData.bin";
    for (const auto& row : AdsRewardedIDs::Rows()) {
        SCOPED_TRACE(std::string(row.name));
        int paid = 0;
        int raised = 0;
        Engine::Subscription payer;
        // Some rows have no payer. For them nothing is paid, yet OnRewarded must still be raised
        // once.
        if (!row.payer.empty()) {
            payer = AdsManager::SetRewardedPayout(row.id, [&] { ++paid; });
        }
        Engine::Subscription heard =
            AdsManager::OnRewarded.Subscribe([&](int id) { raised += id == row.id ? 1 : 0; });
        // Removed for each row, so that finding the file afterwards proves this payout saved the
        // game and not an earlier one.
        std::filesystem::remove(save);
        ASSERT_TRUE(ads->Reward_Show(row.id));
        ads->Reward_OnRewarded();
        // The close arrives in the same frame as the reward and before the payout, and must not
        // cancel it.
        ads->Reward_OnClose();
        EXPECT_EQ(paid, 0) << "paid before the frame's update";
        Step();
        EXPECT_EQ(paid, row.payer.empty() ? 0 : 1);
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(std::filesystem::exists(save)) << "the game is saved after a payout";
        // A second frame shows that the due reward was cleared when it was paid.
        Step();
        EXPECT_EQ(paid, row.payer.empty() ? 0 : 1) << "paid once";
    }
    const long rows = static_cast<long>(AdsRewardedIDs::Rows().size());
    // Waits until there is one event for each row of the table. The counts below are totals over
    // the whole loop, so a change to the table can change them too.
    ASSERT_TRUE(StepUntil([&] { return EventCount("ads_reward") == rows; }));
    EXPECT_EQ(EventCount("ads_reward_inc_progress"), 2);
    EXPECT_EQ(EventCount("adsreward_bonus_endgame"), 1);
    EXPECT_EQ(EventCount("adsreward_bonus_progress"), 1);
    EXPECT_EQ(EventCount("adsreward_bonus_shopskin"), 1);
}

TEST_F(AdsManagerTest, AnUnknownIdIsNotPaidButTheNoticeShowsAndTheGameIsSaved) {
    BootWithFakes();
    std::vector<std::string> notices;
    Engine::Subscription notice =
        AdsManager::OnErrorNotice.Subscribe([&](const std::string& title, const std::string& text) {
            notices.push_back(title + "|" + text);
        });
    // The show is accepted even for an id that is in no table; the id only matters once the reward
    // is due.
    ASSERT_TRUE(ads->Reward_Show(424242));
    ads->Reward_OnRewarded();
    Step();
    EXPECT_THAT(notices,
                ::testing::ElementsAre("Error|Rewarded failed:\nThis item isn't available."));
    ASSERT_TRUE(StepUntil([&] { return EventCount("ads_reward") == 1; }));
}

TEST_F(AdsManagerTest, ALaterShowFailureTellsThePlayerTheReasonAndPaysNothing) {
    BootWithFakes();
    int paid = 0;
    int failures = 0;
    std::vector<std::string> notices;
    Engine::Subscription payer =
        AdsManager::SetRewardedPayout(AdsRewardedIDs::endgame_BonusCoin, [&] { ++paid; });
    Engine::Subscription failed = AdsManager::OnRewardShowFailed.Subscribe(
        [&](int id, const std::string&) { failures += id == AdsRewardedIDs::endgame_BonusCoin; });
    Engine::Subscription notice = AdsManager::OnErrorNotice.Subscribe(
        [&](const std::string&, const std::string& text) { notices.push_back(text); });
    ASSERT_TRUE(ads->Reward_Show(AdsRewardedIDs::endgame_BonusCoin));
    ads->Reward_OnShow_Failed("code: 1, description: gone");
    Step();
    EXPECT_FALSE(ads->IsShowingAdFullScreen());
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(notices, ::testing::ElementsAre("Rewarded failed:\ncode: 1, description: gone"));
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, InTestModeARewardedRequestPaysOnTheNextFrameWithoutAnAdvert) {
    // The flag goes through Boot() to the start-up scene, so the manager is in test mode from its
    // start.
    BootWithFakes({.isTestMode = true});
    int paid = 0;
    Engine::Subscription payer =
        AdsManager::SetRewardedPayout(AdsRewardedIDs::play_Hint, [&] { ++paid; });
    EXPECT_TRUE(ads->Reward_Show(AdsRewardedIDs::play_Hint));
    EXPECT_EQ(paid, 0);
    Step();
    EXPECT_EQ(paid, 1);
    // Both sources were ready, so a total of zero means the manager paid without asking either.
    EXPECT_EQ(fakes[0]->rewardedShows + fakes[1]->rewardedShows, 0);
    EXPECT_FALSE(ads->Interstitial_ShowImmediately());
    EXPECT_FALSE(ads->Banner_ShowImmediately());
}

TEST_F(AdsManagerTest, WithAdvertsRemovedOnlyRewardedAdvertsShowAndThePendingBannerEnds) {
    BootWithFakes();
    ads->Banner_Show();
    ASSERT_TRUE(ads->IsBannerShowPending());
    GameSettingData::SetAds_Enable(false);
    EXPECT_FALSE(ads->Interstitial_Show());
    EXPECT_FALSE(ads->Interstitial_ShowImmediately());
    // Switching adverts off does not end the pending banner at once, so this allows up to 25 s of
    // game clock, more than the usual 20.
    ASSERT_TRUE(StepUntil([&] { return !ads->IsBannerShowPending(); }, 25.0));
    // Both sources would have agreed to show a banner, so zero means that neither was asked.
    EXPECT_EQ(fakes[0]->bannerShown + fakes[1]->bannerShown, 0);
    // With adverts already off, a new request must not even become pending.
    ads->Banner_Show();
    EXPECT_FALSE(ads->IsBannerShowPending());
    EXPECT_TRUE(ads->Reward_Show(AdsRewardedIDs::play_Hint));
    EXPECT_EQ(fakes[0]->interstitialShows + fakes[1]->interstitialShows, 0);
}

TEST_F(AdsManagerTest, ThreeLoadFailuresInARowStopTheRetriesUntilTheNextFailedShow) {
    BootWithFakes();
    // The first argument is the index of the controller that failed. The retry goes to the next
    // index on the following frame: 0 fails and 1 loads, then 1 fails and 0 loads.
    ads->Interstitial_OnLoad_Failed(0, "no fill");
    Step();
    EXPECT_EQ(fakes[1]->interstitialLoads, 1) << "the next controller retries";
    ads->Interstitial_OnLoad_Failed(1, "no fill");
    Step();
    EXPECT_EQ(fakes[0]->interstitialLoads, 1) << "past the end: back to the first";
    ads->Interstitial_OnLoad_Failed(0, "no fill");
    // The third failure in a row schedules no retry and sets the failure count back to 0, so the
    // total stays at two loads during the five frames that follow.
    EXPECT_FALSE(ads->IsInterstitialReloadDue());
    EXPECT_EQ(ads->Interstitial_LoadFailed_Time(), 0);
    Step(5);
    EXPECT_EQ(fakes[0]->interstitialLoads + fakes[1]->interstitialLoads, 2);
    for (FakeAdController* fake : fakes) {
        fake->interstitialReady = false;
    }
    EXPECT_FALSE(ads->Interstitial_ShowImmediately());
    // One load from the retry above plus one asked for inside the failed show call itself, with no
    // frame in between.
    EXPECT_EQ(fakes[0]->interstitialLoads, 2) << "a failed show asks the first for a load";
}

TEST_F(AdsManagerTest, ThePacedShowWaitsForTheLocalGapThenResetsThePlayCount) {
    BootWithFakes();
    // No remote tables: only the local gap holds interstitials back.
    GameRemoteData::SetAdSetting_level_free(std::nullopt);
    // A count of 4 and a flag that is true, so that the reset to 0 and false by the successful
    // show can be seen.
    GameSettingData::SetGame_PlayTime_Count(4);
    GameSettingData::SetUser_AdsRewarded(true);
    GameRemoteData::SetAdSetting_level_adsrewarded(std::nullopt);
    ads->Interstitial_ShowTime_Setup(5.0f);
    // Read after the gap was set, so start + 5.0 cannot fall before the gap's end. The show is
    // refused at 4.9 s and allowed at 5.0 s.
    const double start = AdsManager::Now();
    EXPECT_FALSE(ads->Interstitial_Show());
    ASSERT_TRUE(StepUntil([&] { return AdsManager::Now() >= start + 4.9; }));
    EXPECT_FALSE(ads->Interstitial_Show());
    ASSERT_TRUE(StepUntil([&] { return AdsManager::Now() >= start + 5.0; }));
    EXPECT_TRUE(ads->Interstitial_Show());
    EXPECT_EQ(GameSettingData::Game_PlayTime_Count(), 0);
    EXPECT_FALSE(GameSettingData::User_AdsRewarded());
    ads->Interstitial_OnClose();
    // The advert is closed and a frame has passed, so the refusal below comes from the new gap and
    // not from an advert still on screen.
    Step();
    EXPECT_FALSE(ads->Interstitial_Show()) << "the gap starts again at the show";
}

TEST_F(AdsManagerTest, ThePacingTablesFollowThePlayersGroup) {
    BootWithFakes();
    // One tier starting at 0, so the single entry in each play and time table applies. An entry of
    // 0 allows at once, and 1000000 is out of reach for the test.
    const std::vector<int> tier{0};
    const std::vector<int> never{1000000};
    const std::vector<int> atOnce{0};
    struct Case {
        const char* what;
        bool iap;
        bool rewarded;
    };
    for (const Case c :
         {Case{"bought something", true, true}, Case{"watched a reward", false, true},
          Case{"everyone else", false, false}}) {
        SCOPED_TRACE(c.what);
        // Only the group's own tables allow; the others never do.
        for (auto set : {&GameRemoteData::SetAdSetting_level_iap,
                         &GameRemoteData::SetAdSetting_level_adsrewarded,
                         &GameRemoteData::SetAdSetting_level_free}) {
            set(tier);
        }
        // For "watched a reward" only play_adsrewarded gets 0, while play_iap and play_free get
        // 1000000. All the time tables stay out of reach, so the play table alone must be enough
        // to allow the show.
        GameRemoteData::SetAdSetting_play_iap(c.iap ? atOnce : never);
        GameRemoteData::SetAdSetting_time_iap(never);
        GameRemoteData::SetAdSetting_play_adsrewarded(!c.iap && c.rewarded ? atOnce : never);
        GameRemoteData::SetAdSetting_time_adsrewarded(never);
        GameRemoteData::SetAdSetting_play_free(!c.iap && !c.rewarded ? atOnce : never);
        GameRemoteData::SetAdSetting_time_free(never);
        GameSettingData::SetUser_IAP(c.iap);
        GameSettingData::SetUser_AdsRewarded(c.rewarded);
        // No local gap, which leaves the tables as the only thing that can refuse.
        ads->Interstitial_ShowTime_Setup(0.0f);
        EXPECT_TRUE(ads->Interstitial_Show());
        ads->Interstitial_OnClose();
        Step();
        // The same player in another group's place is refused.
        GameSettingData::SetUser_IAP(!c.iap);
        GameSettingData::SetUser_AdsRewarded(false);
        // The show above started the gap again, so it is cleared once more; otherwise the refusal
        // could come from the gap and not from the tables.
        ads->Interstitial_ShowTime_Setup(0.0f);
        EXPECT_FALSE(ads->Interstitial_Show());
    }
}

TEST_F(AdsManagerTest, WhatWaitsForAnInterstitialRunsAfterItEndsAndNeverHangs) {
    BootWithFakes();
    GameRemoteData::SetAdSetting_level_free(std::nullopt);
    GameSettingData::SetUser_AdsRewarded(false);
    std::vector<std::string> ran;

    // Not allowed here: at once.
    ads->Interstitial_ShowWithAction([&] { ran.push_back("at once"); }, false);
    EXPECT_THAT(ran, ::testing::ElementsAre("at once"));

    // Shown: after it closes, with a second request waiting for the same advert.
    ran.clear();
    ads->Interstitial_ShowTime_Setup(0.0f);
    ads->Interstitial_ShowWithAction([&] { ran.push_back("win panel"); }, true);
    // The advert is already up, so this request opens no second one but joins the queue. Both
    // actions run after the close, in the order they were asked for.
    ads->Interstitial_ShowWithAction([&] { ran.push_back("home"); }, true);
    EXPECT_EQ(fakes[0]->interstitialShows, 1);
    // Three frames with the advert still open, to show that nothing runs early.
    Step(3);
    EXPECT_TRUE(ran.empty());
    ads->Interstitial_OnClose();
    Step();
    EXPECT_THAT(ran, ::testing::ElementsAre("win panel", "home"));

    // A failed show releases it on the next frame.
    ran.clear();
    ads->Interstitial_ShowTime_Setup(0.0f);
    ads->Interstitial_ShowWithAction([&] { ran.push_back("after failure"); }, true);
    ads->Interstitial_OnShow_Failed();
    Step();
    EXPECT_THAT(ran, ::testing::ElementsAre("after failure"));

    // An advert that never says it closed: the time-out runs the action.
    ran.clear();
    // Shortened to one second so that it runs out well within the 3 s allowed below.
    // Interstitial_OnClose is deliberately not called in this part.
    ads->_interstitial_ActionTimeout = 1.0f;
    ads->Interstitial_ShowTime_Setup(0.0f);
    ads->Interstitial_ShowWithAction([&] { ran.push_back("after time-out"); }, true);
    ASSERT_TRUE(ads->IsShowingAdFullScreen());
    ASSERT_TRUE(StepUntil([&] { return !ran.empty(); }, 3.0));
    EXPECT_THAT(ran, ::testing::ElementsAre("after time-out"));
    EXPECT_FALSE(ads->IsShowingAdFullScreen()) << "the back key works again";
}

TEST_F(AdsManagerTest, AShowFailureReportedDuringTheShowCallLeavesNoAdvertOnScreen) {
    BootWithFakes();
    // A source that says "started" but reports the failure before its call returns.
    class FailingAtOnce : public FakeAdController {
      public:
        bool Rewarded_ShowAd() override {
            // Comes before the manager has the call's answer. The true that follows must not mark
            // an advert as showing again.
            AdsManager::Instance()->Reward_OnShow_Failed("code: 2, description: broken");
            return true;
        }
    };
    ads->transform()->GetChild(0)->gameObject()->SetActive(false);
    ads->transform()->GetChild(1)->gameObject()->SetActive(false);
    Engine::GameObject::Create("Failing", ads->transform())->AddComponent<FailingAtOnce>();
    ads->LateStart();
    Step();
    // True because the source said it had started, even though its advert has already failed.
    EXPECT_TRUE(ads->Reward_Show(AdsRewardedIDs::play_Hint));
    EXPECT_FALSE(ads->IsShowingAdFullScreen());
    Step();
    EXPECT_TRUE(ads->Reward_Show(AdsRewardedIDs::play_Hint)) << "the next request may try again";
}

}  // namespace
