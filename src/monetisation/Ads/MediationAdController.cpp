/*
 * Bridges the mediation service and the ads manager in both directions. LateStart subscribes to
 * the service's events and then starts it; from then on the events are logged, and those the
 * manager has to know of are passed on to its recording calls. The show calls go the other way and
 * answer at once, while the outcome of a full-screen show arrives later as an event. Interstitials
 * and rewarded videos share one remembered time scale, saved on opening and put back on closing.
 */
#include "monetisation/Ads/MediationAdController.h"

#include "monetisation/Ads/AdsManager.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/AdMediation.h"

using MyManager::GameCore::GameTime::GameTimeManager;
using MyManager::GameSetting::GameSettingData;
using MyManager::Plugin::Ads::AdsManager;
using Sdk::AdMediation;

namespace {

void Say(const std::string& line) {
    Engine::Debug::Diagnostic("MediationAdController: " + line);
}

std::string CodeText(int code, const std::string& description) {
    return "code: " + std::to_string(code) + ", description: " + description;
}

}  // namespace

// Subscribing comes before Init so that an event raised while the service starts already finds its
// handler. The manager is looked up once and kept; the code that uses it tests for null because
// there may be no manager.
void MediationAdController::LateStart(int index) {
    isInit = false;
    _index = index;
    sdkEvents_.clear();  // started again: one subscription per event
    _adsManager = AdsManager::Instance();
    Say("advertiser id " + AdMediation::AdvertiserId());
    AdMediation::ValidateIntegration();
    Say("engine version " + Engine::Application::version());
    SubscribeBannerEvents();
    SubscribeInterstitialEvents();
    SubscribeRewardedEvents();
    AdMediation::Init(appKey);
    // Reached as soon as Init returns, without waiting for an event; Banner_ShowAd refuses until
    // then.
    isInit = true;
}

void MediationAdController::SubscribeBannerEvents() {
    // Success goes through the virtual Banner_LoadAdEvents, while the failure below goes straight
    // to the manager.
    sdkEvents_.push_back(AdMediation::onBannerAdLoaded.Subscribe([this] {
        Say("banner loaded");
        Banner_LoadAdEvents();
    }));
    sdkEvents_.push_back(
        AdMediation::onBannerAdLoadFailed.Subscribe([this](int code, const std::string& text) {
            Say("banner load failed, " + CodeText(code, text));
            if (_adsManager != nullptr) {
                // Code and text are joined by a dash, so code 7 with the text "no fill" is
                // recorded as "7-no fill".
                _adsManager->Banner_OnLoad_Failed(Index(), std::to_string(code) + "-" + text);
            }
        }));
    sdkEvents_.push_back(AdMediation::onBannerAdClicked.Subscribe([this] {
        Say("banner clicked");
        if (_adsManager != nullptr) {
            _adsManager->Banner_OnClick();
        }
    }));
    sdkEvents_.push_back(
        AdMediation::onBannerAdScreenPresented.Subscribe([] { Say("banner screen presented"); }));
    sdkEvents_.push_back(
        AdMediation::onBannerAdScreenDismissed.Subscribe([] { Say("banner screen dismissed"); }));
    sdkEvents_.push_back(
        AdMediation::onBannerAdLeftApplication.Subscribe([] { Say("banner left application"); }));
}

void MediationAdController::SubscribeInterstitialEvents() {
    sdkEvents_.push_back(AdMediation::onInterstitialAdReady.Subscribe([this] {
        Say("interstitial ready");
        if (_adsManager != nullptr) {
            _adsManager->Interstitial_OnLoad_Success(Index());
        }
    }));
    sdkEvents_.push_back(AdMediation::onInterstitialAdLoadFailed.Subscribe(
        [this](int code, const std::string& text) {
            Say("interstitial load failed, " + CodeText(code, text));
            if (_adsManager != nullptr) {
                _adsManager->Interstitial_OnLoad_Failed(
                    Index(), "code: " + std::to_string(code) + ", description : " + text);
            }
        }));
    sdkEvents_.push_back(AdMediation::onInterstitialAdShowSucceeded.Subscribe([this] {
        Say("interstitial show succeeded");
        if (_adsManager != nullptr) {
            _adsManager->Interstitial_OnShow_Success();
        }
    }));
    sdkEvents_.push_back(AdMediation::onInterstitialAdShowFailed.Subscribe(
        [this](int code, const std::string& text) {
            Say("interstitial show failed, " + CodeText(code, text));
            if (_adsManager != nullptr) {
                _adsManager->Interstitial_OnShow_Failed();
            }
        }));
    sdkEvents_.push_back(
        AdMediation::onInterstitialAdClicked.Subscribe([] { Say("interstitial clicked"); }));
    // Time stops on the opened event, not on show succeeded, so that each pause pairs with the
    // closed event below.
    sdkEvents_.push_back(AdMediation::onInterstitialAdOpened.Subscribe([this] {
        Say("interstitial opened");
        PauseGameTime();
    }));
    sdkEvents_.push_back(AdMediation::onInterstitialAdClosed.Subscribe([this] {
        Say("interstitial closed");
        // Restored before the manager hears of the close: if something it runs then pauses the
        // game with scale 0, that pause is not mistaken for the advert's own and undone.
        RestoreGameTime();
        if (_adsManager != nullptr) {
            _adsManager->Interstitial_OnClose();
        }
        // The closed advert is used up, so the next one is requested now and can be ready before
        // it is asked for.
        AdMediation::LoadInterstitial();
    }));
}

void MediationAdController::SubscribeRewardedEvents() {
    // One event carries both outcomes: true is recorded as a successful load, false as a failed
    // one with an empty reason, since the event gives none.
    sdkEvents_.push_back(
        AdMediation::onRewardedVideoAvailabilityChanged.Subscribe([this](bool available) {
            Say(std::string("rewarded video available: ") + (available ? "true" : "false"));
            if (_adsManager == nullptr) {
                return;
            }
            if (available) {
                _adsManager->Reward_OnLoad_Success(Index());
            } else {
                _adsManager->Reward_OnLoad_Failed(Index(), "");
            }
        }));
    sdkEvents_.push_back(AdMediation::onRewardedVideoAdOpened.Subscribe([this] {
        Say("rewarded video opened");
        if (_adsManager != nullptr) {
            _adsManager->Reward_OnShow_Success();
        }
        PauseGameTime();
    }));
    // Earning and closing are separate events. The reward is reported from this handler alone, so
    // a video closed without it leaves the manager with Reward_OnClose only.
    sdkEvents_.push_back(
        AdMediation::onRewardedVideoAdRewarded.Subscribe([this](const Sdk::AdPlacement& place) {
            Say("rewarded video rewarded: " + std::to_string(place.rewardAmount) + " " +
                place.rewardName);
            if (_adsManager != nullptr) {
                _adsManager->Reward_OnRewarded();
            }
        }));
    sdkEvents_.push_back(AdMediation::onRewardedVideoAdClosed.Subscribe([this] {
        Say("rewarded video closed");
        RestoreGameTime();
        if (_adsManager != nullptr) {
            _adsManager->Reward_OnClose();
        }
        // The reload runs in a coroutine one second later, so this handler returns without waiting
        // for it.
        StartCoroutine(IERewardedLoadAfter(1.0f));
    }));
    sdkEvents_.push_back(
        AdMediation::onRewardedVideoAdStarted.Subscribe([] { Say("rewarded video started"); }));
    sdkEvents_.push_back(
        AdMediation::onRewardedVideoAdEnded.Subscribe([] { Say("rewarded video ended"); }));
    sdkEvents_.push_back(AdMediation::onRewardedVideoAdShowFailed.Subscribe(
        [this](int code, const std::string& text) {
            Say("rewarded video show failed, " + CodeText(code, text));
            Rewarded_Failed(CodeText(code, text));
        }));
    sdkEvents_.push_back(
        AdMediation::onRewardedVideoAdClicked.Subscribe([] { Say("rewarded video clicked"); }));
}

Engine::Routine MediationAdController::IERewardedLoadAfter(float seconds) {
    // Counted in real time, because a game paused at time scale 0 would hold back a wait on game
    // time.
    co_await Engine::WaitForSecondsRealtime{seconds};
    Rewarded_LoadAd();
}

void MediationAdController::PauseGameTime() {
    // Only the first pause records the scale. If a second opened event came before a close,
    // reading again would give 0, and the close would then restore 0 and leave the game frozen.
    if (!timeScaleFound_) {
        timeScaleFound_ = Engine::Time::timeScale();
    }
    Engine::Time::SetTimeScale(0.0f);
    if (GameTimeManager* time = GameTimeManager::Instance()) {
        time->SetCurrentTimeScale(0.0f);  // so that its watchdog keeps the pause
    }
}

void MediationAdController::RestoreGameTime() {
    if (!timeScaleFound_) {
        return;
    }
    const float found = *timeScaleFound_;
    // Forgotten before the early return below, so the next advert records a fresh scale in either
    // case.
    timeScaleFound_.reset();
    if (Engine::Time::timeScale() != 0.0f) {
        return;  // the game set its own scale while the advert was up
    }
    Engine::Time::SetTimeScale(found);
    // The time manager was given 0 as well, so it needs the old scale back or its watchdog would
    // keep the pause.
    if (GameTimeManager* time = GameTimeManager::Instance()) {
        time->SetCurrentTimeScale(found);
    }
}

void MediationAdController::Banner_LoadAdEvents() {
    if (_adsManager != nullptr) {
        _adsManager->Banner_OnLoad_Success(Index());
    }
}

void MediationAdController::Banner_LoadAd() {
    AdMediation::LoadBanner();
}

bool MediationAdController::Banner_ShowAd() {
    // The setting turns false when the player buys the removal of adverts, and the banner is
    // refused from then on.
    if (!isInit || !GameSettingData::Ads_Enable()) {
        return false;
    }
    AdMediation::DisplayBanner();
    return true;
}

void MediationAdController::Banner_HideAd() {
    AdMediation::HideBanner();
}

void MediationAdController::Banner_DestroyAd() {
    AdMediation::DestroyBanner();
}

void MediationAdController::Interstitial_LoadAd() {
    AdMediation::LoadInterstitial();
}

// An advert that is not ready is requested and false returned, so the caller can go on at once and
// a later call may find it loaded. True means only that the show was asked for; success or failure
// comes through the events.
bool MediationAdController::Interstitial_ShowAd() {
    if (!AdMediation::IsInterstitialReady()) {
        AdMediation::LoadInterstitial();
        return false;
    }
    AdMediation::ShowInterstitial();
    return true;
}

// Rewarded videos are asked for by calling Init again with that one format, not through a load
// call as banners and interstitials are.
void MediationAdController::Rewarded_LoadAd() {
    AdMediation::Init(appKey, {AdMediation::kRewardedVideo});
}

bool MediationAdController::Rewarded_ShowAd() {
    if (!AdMediation::IsRewardedVideoAvailable()) {
        Say("no rewarded video available");
        Rewarded_LoadAd();
        return false;
    }
    AdMediation::ShowRewardedVideo();
    return true;
}

void MediationAdController::Rewarded_Failed(const std::string& error) {
    if (_adsManager != nullptr) {
        _adsManager->Reward_OnShow_Failed(error);
    }
}

void MediationAdController::OnApplicationPause(bool paused) {
    // Passed on unchanged. Game time is not touched here, as the pause under an advert hangs on
    // its opened and closed events.
    AdMediation::OnApplicationPause(paused);
    Say(std::string("application ") + (paused ? "paused" : "resumed"));
}
