// The advert service's desktop stand-in under the real game: full-screen cards with their
// countdown and close button, payouts only for adverts watched to the end, game time stopped
// under a card, and every scripted outcome.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "monetisation/AdOffline/AdOfflineManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/host/FrameCapture.h"
#include "platform/sdk/InstalledApps.h"
#include "platform/ui/RectTransform.h"

namespace {

using AdsTest::AdsFixture;
using MyManager::GameCore::GameTime::GameTimeManager;
using MyManager::Plugin::Ads::AdsManager;
using MyManager::Plugin::Ads::AdsRewardedIDs;
using Sdk::AdMediation;

class AdMediationTest : public AdsFixture {
  protected:
    // Boot() waits only for the game and the ads manager, so this goes on stepping until both a
    // rewarded advert and an interstitial are loaded. Without that wait a test's first show could
    // be refused merely for being early.
    void BootWithAdverts() {
        Boot();
        ASSERT_TRUE(StepUntil([] {
            return AdMediation::IsRewardedVideoAvailable() && AdMediation::IsInterstitialReady();
        })) << "the first adverts did not load";
    }

    // Presses an interface object through the event system, as a player's tap does.
    void Tap(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        // The name only locates the object. The press goes to the centre of its screen rectangle
        // and must find its target there like any other pointer event.
        const Engine::Vector2 at =
            object->GetComponent<Engine::UI::RectTransform>()->ScreenRect().center();
        // Press and release are queued in separate frames, so a tap takes two frames of the
        // countdown as well.
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, at);
        Step();
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, at);
        Step();
    }
    void PressKey(const std::string& key) {
        Engine::Input::QueueKey(key, true);
        Step();
        Engine::Input::QueueKey(key, false);
        Step();
    }

    // The game running at a scale of its own (a slow-motion moment, say).
    static void RunGameTimeAt(float scale) {
        // Sets the engine's scale and, when a GameTimeManager exists, the scale it keeps, so that
        // the two agree before an advert stops the clock.
        Engine::Time::SetTimeScale(scale);
        if (GameTimeManager* time = GameTimeManager::Instance()) {
            time->SetCurrentTimeScale(scale);
        }
    }

    // Leaves a picture in the build folder for a person to look at.
    static void Screenshot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(LOTRIX_BUILD_DIR) / "adverts";
        std::filesystem::create_directories(folder);
        Engine::FrameCapture::WritePng(folder / name, 540, 960);
    }

    static bool CardUp() { return Engine::GameObject::Find("AdCard") != nullptr; }
    static bool CloseButtonUp() { return Engine::GameObject::Find("CloseAdBt") != nullptr; }
};

TEST_F(AdMediationTest, ARewardedCardWatchedToTheEndPaysOnceAndGivesBackTheTimeScale) {
    BootWithAdverts();
    int paid = 0;
    Engine::Subscription payer =
        AdsManager::SetRewardedPayout(AdsRewardedIDs::play_Hint, [&] { ++paid; });
    // Half speed rather than 1, so that a card which simply put the scale back to 1 would be
    // caught at the end.
    RunGameTimeAt(0.5f);
    ASSERT_TRUE(AdsManager::Instance()->Reward_Show(AdsRewardedIDs::play_Hint));
    Step();
    EXPECT_TRUE(CardUp());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f) << "the game stops under the card";
    EXPECT_TRUE(AdsManager::Instance()->IsShowingAdFullScreen());
    // One frame is about 0.017 s, well short of the 0.2 s after which ShortAdverts() lets a
    // rewarded card be skipped.
    EXPECT_FALSE(CloseButtonUp()) << "not closable at first";
    Screenshot("rewarded_counting.png");

    // The countdown is 0.5 s and the limit 2 s, that is 120 frames. The time scale is 0
    // throughout, so the countdown has to run on a clock that ignores it.
    ASSERT_TRUE(StepUntil([&] { return paid == 1; }, 2.0)) << "paid when the countdown ends";
    EXPECT_TRUE(CardUp()) << "the card stays until the player closes it";
    ASSERT_TRUE(CloseButtonUp());
    Screenshot("rewarded_earned.png");
    Tap("CloseAdBt");
    Step();
    EXPECT_FALSE(CardUp());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f) << "the scale found, not 1";
    EXPECT_FALSE(AdsManager::Instance()->IsShowingAdFullScreen());
    // Checked again after the close, because closing an advert that has already paid must not pay
    // a second time.
    EXPECT_EQ(paid, 1);
    // The count is read from the events file, which is written late, hence the wait instead of a
    // direct check.
    ASSERT_TRUE(StepUntil([&] { return EventCount("ads_reward") == 1; }));
}

TEST_F(AdMediationTest, SkippingARewardedCardPaysNothing) {
    BootWithAdverts();
    int paid = 0;
    Engine::Subscription payer =
        AdsManager::SetRewardedPayout(AdsRewardedIDs::endgame_BonusCoin, [&] { ++paid; });
    ASSERT_TRUE(AdsManager::Instance()->Reward_Show(AdsRewardedIDs::endgame_BonusCoin));
    // The button comes at 0.2 s of a 0.5 s countdown, which leaves roughly 0.3 s unwatched when
    // the tap lands.
    ASSERT_TRUE(StepUntil([] { return CloseButtonUp(); }, 1.0)) << "skippable after a while";
    // Shows that this is a real skip: with nothing left on the countdown the advert would count as
    // watched.
    EXPECT_GT(AdMediation::SecondsLeft(), 0.0);
    Tap("CloseAdBt");
    // A full second, longer than the whole countdown, so a payout that arrived late in spite of
    // the skip would still be seen.
    Step(60);
    EXPECT_FALSE(CardUp());
    EXPECT_EQ(paid, 0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(AdMediationTest, AnInterstitialClosesOnlyAfterItsCountdownAndThenTellsTheGame) {
    BootWithAdverts();
    int closes = 0;
    Engine::Subscription closed = AdsManager::OnInterstitialClose.Subscribe([&] { ++closes; });
    ASSERT_TRUE(AdsManager::Instance()->Interstitial_ShowImmediately());
    Step();
    ASSERT_TRUE(CardUp());
    PressKey("Escape");  // the back key waits for the countdown
    EXPECT_TRUE(CardUp());
    ASSERT_TRUE(StepUntil([] { return CloseButtonUp(); }, 1.0));
    Screenshot("interstitial_closable.png");
    // The same key as before, now after the 0.3 s countdown, so the countdown alone decides
    // whether it closes the card.
    PressKey("Escape");
    Step();
    EXPECT_FALSE(CardUp());
    EXPECT_EQ(closes, 1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return EventCount("ads_interstitial") == 1; }));
    EXPECT_TRUE(StepUntil([] { return AdMediation::IsInterstitialReady(); }))
        << "the next one loads after the close";
}

TEST_F(AdMediationTest, TheBannerIsAStripAtTheBottomThatHides) {
    BootWithAdverts();
    AdsManager* ads = AdsManager::Instance();
    // The banner's controller may turn up later than the other two kinds of advert, and
    // BootWithAdverts() does not wait for it.
    ASSERT_TRUE(StepUntil([&] { return ads->AdController_Banner() != nullptr; }));
    EXPECT_TRUE(ads->Banner_ShowImmediately());
    Step();
    Screenshot("banner.png");
    Engine::GameObject* strip = Engine::GameObject::Find("AdBanner");
    ASSERT_NE(strip, nullptr);
    const auto rect = strip->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    // Screen y grows downwards here and the interface is 1920 units high, so the strip's top plus
    // its height must meet the bottom edge, give or take one unit.
    EXPECT_NEAR(rect.y + rect.height, 1920.0f, 1.0f);
    ads->Banner_Hide();
    // No frame is stepped in between: the strip must be out of reach of Find() as soon as
    // Banner_Hide() returns.
    EXPECT_EQ(Engine::GameObject::Find("AdBanner"), nullptr);
}

// One scripted outcome of the advert service and what the player must see.
struct Outcome {
    // Also the source of the test's name, so it must stay unique once spaces and punctuation are
    // dropped.
    const char* what;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*script)();
    bool showStarts;     // Reward_Show's answer
    bool cardOpens;      // a card appears at all
    const char* notice;  // the error notice shown, if any
    // Scripted before the game starts: outcomes of loads must hold for the very first load,
    // however many frames the start takes.
    bool beforeBoot = false;
};

class AdOutcomeTest : public AdMediationTest, public ::testing::WithParamInterface<Outcome> {};

// Boots with Boot() and not BootWithAdverts(), since in the cases without a loaded advert that
// wait could not succeed.
TEST_P(AdOutcomeTest, NothingIsPaidThatWasNotWatched) {
    const Outcome& outcome = GetParam();
    if (outcome.beforeBoot) {
        outcome.script();
    }
    Boot();
    // The service's own outcomes: the house adverts, which would stand in for a missing
    // advert, are kept out (their applications count as installed).
    auto* house = MyManager::Plugin::Ads::AdOffline::AdOfflineManager::Instance();
    ASSERT_NE(house, nullptr);
    for (const auto& app : house->_adOfflineObjects) {
        Sdk::InstalledApps::ScriptInstalled(app.PackageName(), true);
    }
    // The manager is asked to check again after the applications have been scripted as installed,
    // so that its house adverts drop out before the show is requested.
    house->CheckApplicationInstalled();
    if (!outcome.beforeBoot) {
        outcome.script();
    }
    // Loads already on their way when scripted: let them answer, then ask for a fresh one.
    AdsManager::Instance()->Reward_Load();
    // Half a second, against a load time of 0.05 s, so the fresh load has answered before the
    // show.
    Step(30);
    int paid = 0;
    std::vector<std::string> notices;
    Engine::Subscription payer =
        AdsManager::SetRewardedPayout(AdsRewardedIDs::play_SkipLevel, [&] { ++paid; });
    Engine::Subscription notice = AdsManager::OnErrorNotice.Subscribe(
        [&](const std::string&, const std::string& text) { notices.push_back(text); });
    EXPECT_EQ(AdsManager::Instance()->Reward_Show(AdsRewardedIDs::play_SkipLevel),
              outcome.showStarts);
    // Remembers whether a card was up in any frame, since one that opens and closes again would be
    // missed by a look at the end.
    bool opened = CardUp();
    for (int i = 0; i < 120; ++i) {  // longer than the card's countdown
        Step();
        opened = opened || CardUp();
    }
    EXPECT_EQ(opened, outcome.cardOpens);
    EXPECT_FALSE(CardUp());
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(AdsManager::Instance()->IsShowingAdFullScreen());
    if (outcome.notice != nullptr) {
        EXPECT_THAT(notices, ::testing::ElementsAre(outcome.notice));
    } else {
        EXPECT_TRUE(notices.empty());
    }
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    // The fixture's own clean-up does not cover InstalledApps, so without this the scripted
    // applications would stay installed for later tests in the same process.
    Sdk::InstalledApps::Reset();
}

// The two load outcomes set beforeBoot, the others leave it false. A failing show still answers
// true from Reward_Show, and its failure reaches the player only as a notice.
INSTANTIATE_TEST_SUITE_P(
    Scripted, AdOutcomeTest,
    ::testing::Values(Outcome{"no advert at all", [] { AdMediation::ScriptNoAdvert(true); }, false,
                              false, nullptr, true},
                      Outcome{"the next loads fail", [] { AdMediation::ScriptNextLoadFails(99); },
                              false, false, nullptr, true},
                      Outcome{"the show fails", [] { AdMediation::ScriptNextShowFails(); }, true,
                              false, "Rewarded failed:\ncode: 1036, description: Show failed"},
                      Outcome{"the player closes at once",
                              [] { AdMediation::ScriptNextCloseEarly(); }, true, true, nullptr}),
    [](const ::testing::TestParamInfo<Outcome>& info) {
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            // GoogleTest does not accept spaces in test names, so "the show fails" becomes
            // "theshowfails". The cast is needed because isalnum is undefined for negative char
            // values.
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    });

TEST_F(AdMediationTest, TheSettingsFileSetsDurationsAndOutcomesAndRefusesNonsense) {
    {
        // The inner block closes the stream, so the text is on disk before the settings are read.
        std::ofstream file(folder_ / "ads.json");
        file << R"({"rewardedSeconds": 0.4, "failNextShows": 2, "loadSeconds": -3,
                    "sponsor": "Garage Games", "bogus": 1})";
    }
    AdMediation::Reset();  // forget the test timings: read the folder's file
    const Sdk::AdMediationSettings& settings = AdMediation::Settings();
    EXPECT_DOUBLE_EQ(settings.rewardedSeconds, 0.4);
    EXPECT_EQ(settings.failNextShows, 2);
    // The negative value is refused and the default of a fresh settings object stays, while the
    // valid keys beside it are still taken.
    EXPECT_DOUBLE_EQ(settings.loadSeconds, Sdk::AdMediationSettings{}.loadSeconds);
    EXPECT_EQ(settings.sponsor, "Garage Games");
    const auto lines = Messages();
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("unknown key 'bogus'")));
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("'loadSeconds' out of range")));
}

}  // namespace
