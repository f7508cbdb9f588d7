// House adverts in the booted game: the full-screen views' countdowns, skip and reward times,
// the gap between interstitials, rotation with an installed application, adverts switched off,
// icons, the store page, and the rewarded advert paid when no network advert is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "monetisation/AdOffline/AdOfflineBanner.h"
#include "monetisation/AdOffline/AdOfflineIcon.h"
#include "monetisation/AdOffline/AdOfflineInterstitial.h"
#include "monetisation/AdOffline/AdOfflineManager.h"
#include "monetisation/AdOffline/AdOfflineRewarded.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/host/FrameCapture.h"
#include "platform/sdk/AddressLoader.h"
#include "platform/sdk/InstalledApps.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/HouseAdObjects.h"

namespace {

using MyManager::GameRemote::GameRemoteData;
using MyManager::GameSetting::GameSettingData;
using MyManager::Plugin::Ads::AdsManager;
using namespace MyManager::Plugin::Ads::AdOffline;

constexpr const char* kGarage = "com.lotrix.garage";

// Shared ground for the house advert tests. The scripted installed applications, the scripted
// loader and the URL opener are static and outlive a test, so they are set up before each one and
// put back after it. A test normally calls BootHouseAds first, then shows a view through the
// manager, moves time with Wait and reads the result through the helpers below.
class HouseAdsTest : public AdsTest::AdsFixture {
  protected:
    HouseAdsTest() {
        Sdk::InstalledApps::Reset();
        Sdk::AddressLoader::Reset();
        // Addresses are recorded instead of opened, and the empty optional reports success. The
        // lambda holds this fixture's pointer, so it must not stay installed after the fixture is
        // gone.
        Engine::Application::SetUrlOpener([this](const std::string& url) -> Engine::UrlError {
            opened.push_back(url);
            return std::nullopt;
        });
    }
    ~HouseAdsTest() override {
        // Removes the opener that points into this object before its members are destroyed.
        Engine::Application::SetUrlOpener(nullptr);
        Sdk::InstalledApps::Reset();
        Sdk::AddressLoader::Reset();
    }

    // Boots with no network advert at all, and waits for both applications' content.
    void BootHouseAds() {
        // Set before the boot, so that no network advert can load while the game starts and take
        // the place of a house one.
        Sdk::AdMediation::ScriptNoAdvert(true);
        Boot();
        manager = AdOfflineManager::Instance();
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->_adOfflineObjects.size(), 2u);
        // Content arrives over several frames, so both applications are awaited; a test that
        // showed an advert earlier could find only one of them to choose from.
        ASSERT_TRUE(StepUntil([this] {
            return AdOfflineManager::IsInitialized() && manager->_adOfflineObjects[0].IsLoaded() &&
                   manager->_adOfflineObjects[1].IsLoaded();
        })) << "the house adverts did not load";
    }

    // Real time passing, in frames of a tenth of a second.
    void Wait(double seconds) {
        // Half a frame is added before the cast so that a product just under a whole number is not
        // cut down: 3.1 s gives 31 frames and 1.6 s gives 16.
        for (int i = 0; i < static_cast<int>(seconds * 10.0 + 0.5); ++i) {
            runtime_->Step(0.1f);
        }
    }

    // The index is not checked. BootHouseAds has asserted two applications, so 0 and 1 are valid
    // after it.
    AdOfflineObject& App(int index) {
        return manager->_adOfflineObjects[static_cast<std::size_t>(index)];
    }
    // The application whose interstitial or rewarded view is on screen (-1: none).
    int ShownInterstitial() {
        for (int i = 0; i < 2; ++i) {
            // A view may be null when its application's content has not loaded, so the pointer is
            // tested before IsShown.
            if (App(i).Interstitial() && App(i).Interstitial()->IsShown()) {
                return i;
            }
        }
        return -1;
    }
    int ShownRewarded() {
        for (int i = 0; i < 2; ++i) {
            if (App(i).Rewarded() && App(i).Rewarded()->IsShown()) {
                return i;
            }
        }
        return -1;
    }
    static std::string Countdown(AdOfflineFullScreen* view) {
        auto* text = view->_description_TMP.Get();
        // A hidden label reads as empty text, which lets a test treat "no countdown on screen"
        // like any other value.
        return text != nullptr && text->gameObject()->activeSelf() ? text->text() : "";
    }
    static bool CloseShown(AdOfflineFullScreen* view) {
        return view->_closeBt_Obj && view->_closeBt_Obj->activeSelf();
    }

    // A picture of the frame for a person to look at, in the build folder's "house_ads".
    static void Screenshot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(LOTRIX_BUILD_DIR) / "house_ads";
        std::filesystem::create_directories(folder);
        Engine::FrameCapture::WritePng(folder / name, 540, 960);
    }

    // Filled in by BootHouseAds; a test that boots by itself must set it before using App.
    AdOfflineManager* manager = nullptr;
    std::vector<std::string> opened;
};

// The view is open for 3.1 s in all against a skip time of 3 s. Game time stands still meanwhile,
// so the countdown must run on real time.
TEST_F(HouseAdsTest, AnInterstitialCountsDownPausesTheGameAndClosesOnlyAfterItsSkipTime) {
    BootHouseAds();
    // A scale other than 1 shows that closing restores the earlier value and does not simply set
    // it to normal speed.
    Engine::Time::SetTimeScale(0.5f);
    ASSERT_TRUE(manager->Interstitial_ShowAd());
    const int shown = ShownInterstitial();
    ASSERT_GE(shown, 0);
    AdOfflineInterstitial* view = App(shown).Interstitial();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Countdown(view), "03 seconds remaining");
    EXPECT_FALSE(CloseShown(view));
    // Half of the 3 s has gone; the 1.5 s left rounds up to "02".
    Wait(1.5);
    EXPECT_EQ(Countdown(view), "02 seconds remaining");
    Screenshot("interstitial_counting.png");
    view->OnClick_Close();
    EXPECT_TRUE(view->IsShown()) << "a close before the skip time is ignored";
    Wait(1.6);
    EXPECT_TRUE(CloseShown(view));
    Screenshot("interstitial_closable.png");
    EXPECT_EQ(Countdown(view), "") << "the countdown goes once it has run out";
    int closes = 0;
    // Subscribed after the ignored close, so the single event counted below belongs to the close
    // that worked.
    Engine::Subscription token =
        AdOfflineManager::Interstitial_OnClose.Subscribe([&] { ++closes; });
    view->OnClick_Close();
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f) << "the game's own scale comes back";

    // The gap between house interstitials: 60 s by default.
    Wait(26.0);
    EXPECT_FALSE(manager->Interstitial_ShowAd()) << "30 s after the last one";
    Wait(31.0);
    EXPECT_TRUE(manager->Interstitial_ShowAd()) << "61 s after the last one";
}

// A close ends in one of two events, not both: before 10 s it raises the close event, from 10 s on
// the reward event. The three rounds follow each other directly, as rewarded views are not held
// back by the interstitials' gap.
TEST_F(HouseAdsTest, ARewardedAdvertPaysOnlyWhenClosedFromItsRewardTime) {
    BootHouseAds();
    int closes = 0;
    int rewards = 0;
    Engine::Subscription a = AdOfflineManager::Rewaded_OnClose.Subscribe([&] { ++closes; });
    Engine::Subscription b = AdOfflineManager::Rewaded_OnReward.Subscribe([&] { ++rewards; });
    struct Case {
        double closeAt;
        int closes;
        int rewards;
    };
    // 5 s is skippable but unpaid, 10 s is the exact limit and already pays, and 12 s shows that
    // waiting longer changes nothing.
    for (const Case& c : {Case{5.0, 1, 0}, Case{10.0, 0, 1}, Case{12.0, 0, 1}}) {
        SCOPED_TRACE(c.closeAt);
        // The subscriptions last for the whole loop, so the counters start again each round.
        closes = rewards = 0;
        ASSERT_TRUE(manager->Reward_ShowAd());
        AdOfflineRewarded* view = App(ShownRewarded()).Rewarded();
        EXPECT_EQ(Countdown(view), "10 seconds remaining");
        Wait(2.0);
        view->OnClick_Close();
        EXPECT_TRUE(view->IsShown()) << "taps before 3 s are ignored";
        Wait(2.0);
        EXPECT_EQ(Countdown(view), "06 seconds remaining");
        EXPECT_TRUE(CloseShown(view)) << "skippable after 3 s";
        if (c.closeAt == 5.0) {
            Screenshot("rewarded_skippable.png");
        }
        // Two waits of 2 s have already passed, so a close at 10 s needs 6 s more and one at 5 s
        // needs only 1 s.
        Wait(c.closeAt - 4.0);
        view->OnClick_Close();
        EXPECT_FALSE(view->IsShown());
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    }
}

// The placement id given to Reward_Show must come back unchanged in OnRewarded, exactly once,
// although the advert was a house one.
TEST_F(HouseAdsTest, WithNoNetworkAdvertTheAdsManagerShowsAndPaysAHouseRewardedAdvert) {
    BootHouseAds();
    std::vector<int> paid;
    Engine::Subscription token =
        AdsManager::OnRewarded.Subscribe([&](int id) { paid.push_back(id); });
    ASSERT_TRUE(AdsManager::Instance()->Reward_Show(3));
    const int shown = ShownRewarded();
    ASSERT_GE(shown, 0);
    EXPECT_TRUE(AdsManager::Instance()->IsRewardShowing());
    Wait(10.0);
    // The player closes it through the real button.
    App(shown).Rewarded()->_closeBt_Obj->GetComponent<Engine::UI::Button>()->onClick.Raise();
    // The payment may reach the ads manager some frames after the press, so it is awaited rather
    // than read at once.
    ASSERT_TRUE(StepUntil([&] { return !paid.empty(); }));
    EXPECT_EQ(paid, std::vector<int>{3});
    EXPECT_FALSE(AdsManager::Instance()->IsRewardShowing());
}

TEST_F(HouseAdsTest, AnInstalledApplicationIsSkippedInEveryFormat) {
    BootHouseAds();
    Sdk::InstalledApps::ScriptInstalled(kGarage, true);
    // The application was scripted as installed after the boot, so the manager has to check again.
    manager->CheckApplicationInstalled();
    ASSERT_EQ(App(1).PackageName(), kGarage);
    // Several rounds give the rotation a chance to move on to the installed application, which it
    // must pass over.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(manager->Banner_ShowAd());
        EXPECT_TRUE(App(0).Banner()->IsShown());
        EXPECT_FALSE(App(1).Banner()->IsShown());
        if (round == 0) {
            Step();
            Screenshot("banner.png");
        }
        ASSERT_TRUE(manager->Reward_ShowAd());
        EXPECT_EQ(ShownRewarded(), 0);
        Wait(3.1);
        App(0).Rewarded()->OnClick_Close();
        // Longer than the 60 s gap, so the interstitial of the round before cannot be the reason
        // for a refusal.
        Wait(61.0);
        ASSERT_TRUE(manager->Interstitial_ShowAd());
        EXPECT_EQ(ShownInterstitial(), 0);
        Wait(3.1);
        App(0).Interstitial()->OnClick_Close();
    }
}

// Rotation counts restart at each change of application, so they stay small however many
// adverts are shown, and the applications take turns.
TEST_F(HouseAdsTest, RewardedAdvertsTakeTurnsAndTheirCountStaysBounded) {
    BootHouseAds();
    // So long a change time cannot run out in this test, which leaves the show count as the only
    // cause of a change.
    GameRemoteData::SetAdsOffline_rewarded_change_time(100000);
    const int changeCount = GameRemoteData::AdsOffline_rewarded_change_count();
    std::vector<int> order;
    for (int show = 0; show < 12; ++show) {
        ASSERT_TRUE(manager->Reward_ShowAd());
        order.push_back(ShownRewarded());
        // The count is read after the show and includes it, hence the one above the limit.
        EXPECT_LE(manager->RewardRotation().showCount, changeCount + 1);
        Wait(3.1);
        App(order.back()).Rewarded()->OnClick_Close();
    }
    // Both applications must appear within the twelve shows, so the change count has to stay well
    // below twelve for this test to hold.
    EXPECT_NE(std::count(order.begin(), order.end(), 0), 0);
    EXPECT_NE(std::count(order.begin(), order.end(), 1), 0);
}

// The switch covers banners, interstitials and icons. A rewarded advert is still shown.
TEST_F(HouseAdsTest, AdvertsSwitchedOffRefuseBannersAndInterstitialsButNotRewarded) {
    BootHouseAds();
    GameSettingData::SetAds_Enable(false);
    EXPECT_FALSE(manager->Banner_ShowAd());
    EXPECT_FALSE(manager->Interstitial_ShowAd());
    EXPECT_FALSE(manager->Icon_ShowAd(AdOffline_IconType::Home));
    EXPECT_TRUE(manager->Reward_ShowAd());
}

TEST_F(HouseAdsTest, IconsShowOnePerPlaceAndHideAllIncludingLose) {
    BootHouseAds();
    Engine::GameObject* screen =
        Engine::UI::WidgetFactory::CreateRect(manager->_canvas_Trans->transform(), "Screen")
            ->gameObject();
    for (AdOffline_IconType type : kAdOffline_IconTypes) {
        Scenes::AddHouseAdIcon(screen->transform(), type, {0, 0});
    }
    // The icon places were added after the boot, so LateStart is called by hand for each
    // application with its own index.
    manager->_adOfflineObjects[0].LateStart(0);
    manager->_adOfflineObjects[1].LateStart(1);
    // Icons shown on this screen (the settings screen and the quit popup have places too).
    const auto shownOf = [screen](AdOffline_IconType type) {
        int shown = 0;
        for (AdOfflineIcon* icon : AdOfflineIcon::Registered()) {
            // The registry holds icons from every screen. An icon sits inside its place, and the
            // place on the screen, so the screen is two parents up.
            const bool here = icon->transform()->parent()->parent() == screen->transform();
            shown += here && icon->_iconType == type && icon->IsShown() ? 1 : 0;
        }
        return shown;
    };
    for (AdOffline_IconType type : kAdOffline_IconTypes) {
        ASSERT_TRUE(manager->Icon_ShowAd(type));
        // Both applications can fill this place, yet only one icon may be visible in it.
        EXPECT_EQ(shownOf(type), 1) << static_cast<int>(type);
    }
    manager->Icon_HideAds();
    for (AdOffline_IconType type : kAdOffline_IconTypes) {
        EXPECT_EQ(shownOf(type), 0) << static_cast<int>(type);
    }
}

TEST_F(HouseAdsTest, TappingAnAdvertOpensItsStorePageThroughTheSafeOpener) {
    BootHouseAds();
    ASSERT_TRUE(manager->Interstitial_ShowAd());
    const int shown = ShownInterstitial();
    Engine::Transform* view = App(shown).Interstitial()->transform();
    view->Find("OpenURLBt")->GetComponent<Engine::UI::Button>()->onClick.Raise();
    ASSERT_TRUE(StepUntil([this] { return !opened.empty(); }));
    EXPECT_EQ(opened.front(),
              "https://play.google.com/store/apps/details?id=" + App(shown).PackageName());
    // Only indices 0 and 1 exist; the three frames that follow give a wrongly queued address time
    // to appear in the list.
    manager->OnClick_BannerAd_OpenURL(5);  // no such application: nothing opens
    Step(3);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(HouseAdsTest, AnApplicationWhoseContentFailsToLoadIsSkipped) {
    // BootHouseAds is not used here because it waits for both applications and would fail. The
    // failure is scripted before the boot, since loading begins there.
    Sdk::AddressLoader::ScriptFailure("AdOffline/WaterSort");
    Sdk::AdMediation::ScriptNoAdvert(true);
    Boot();
    manager = AdOfflineManager::Instance();
    ASSERT_TRUE(StepUntil([this] { return App(1).IsLoaded(); }));
    // Extra frames after the second application has loaded, so that the first is seen to have
    // failed and not merely to be slower.
    Step(5);
    EXPECT_FALSE(App(0).IsLoaded());
    // The second round checks that the rotation does not come back to the application without
    // content.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(manager->Reward_ShowAd());
        EXPECT_EQ(ShownRewarded(), 1);
        Wait(3.1);
        App(1).Rewarded()->OnClick_Close();
    }
}

}  // namespace
