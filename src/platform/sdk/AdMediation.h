#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/sdk/AdMediationSettings.h"

namespace Sdk {

// What a rewarded placement pays, as the mediation service reports it.
struct AdPlacement {
    std::string placementName = "DefaultRewardedVideo";
    std::string rewardName = "Virtual Item";
    int rewardAmount = 1;
};

// Stand-in for the advert mediation service: banners, interstitials and rewarded videos with
// the service's calls and events. A load answers after a short delay; a shown advert is a
// full-screen card drawn by the game ("AdCard": a sponsor line, a countdown, and the close
// button "CloseAdBt" once it may be closed); a rewarded card pays only when its countdown ends.
// A banner is a strip at the bottom of the screen ("AdBanner"). Without a network every load
// fails, as the real service's would.
//
// Events are raised on the main thread, from the frame loop. Outcomes can be scripted through
// "ads.json" (see AdMediationSettings) and by tests (Script*).
class AdMediation {
  public:
    // The ad units Init may name.
    static constexpr const char* kRewardedVideo = "rewardedvideo";
    static constexpr const char* kInterstitial = "interstitial";
    static constexpr const char* kBanner = "banner";

    // Starts the service (again): a rewarded video is loaded whenever one is asked for with
    // the rewarded unit (or every unit) and none is loaded or loading.
    static void Init(const std::string& appKey, const std::vector<std::string>& adUnits = {});
    static bool IsInitialized();
    static void OnApplicationPause(bool paused);
    static std::string AdvertiserId();
    // The service's self-check: writes what is set up to the log.
    static void ValidateIntegration();

    static void LoadBanner();
    static void DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();
    static bool IsBannerShown();

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial();

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();

    // Banner events.
    static inline Engine::Event<> onBannerAdLoaded;
    static inline Engine::Event<int, const std::string&> onBannerAdLoadFailed;  // code, text
    static inline Engine::Event<> onBannerAdClicked;
    static inline Engine::Event<> onBannerAdScreenPresented;
    static inline Engine::Event<> onBannerAdScreenDismissed;
    static inline Engine::Event<> onBannerAdLeftApplication;
    // Interstitial events.
    static inline Engine::Event<> onInterstitialAdReady;
    static inline Engine::Event<int, const std::string&> onInterstitialAdLoadFailed;
    static inline Engine::Event<> onInterstitialAdShowSucceeded;
    static inline Engine::Event<int, const std::string&> onInterstitialAdShowFailed;
    static inline Engine::Event<> onInterstitialAdClicked;
    static inline Engine::Event<> onInterstitialAdOpened;
    static inline Engine::Event<> onInterstitialAdClosed;
    // Rewarded video events.
    static inline Engine::Event<bool> onRewardedVideoAvailabilityChanged;
    static inline Engine::Event<> onRewardedVideoAdOpened;
    static inline Engine::Event<const AdPlacement&> onRewardedVideoAdRewarded;
    static inline Engine::Event<> onRewardedVideoAdClosed;
    static inline Engine::Event<> onRewardedVideoAdStarted;
    static inline Engine::Event<> onRewardedVideoAdEnded;
    static inline Engine::Event<int, const std::string&> onRewardedVideoAdShowFailed;
    static inline Engine::Event<> onRewardedVideoAdClicked;

    // --- The card on screen (tests, and the card's own close button) -----------------------
    enum class CardKind { None, Interstitial, Rewarded };
    static CardKind ShownCard();
    // Real seconds left on the shown card's countdown (0 when none).
    static double SecondsLeft();
    static bool CanClose();
    // What the close button does: closes the shown card when it may be closed; true when it did.
    static bool CloseCard();

    // --- Scripting (tests) ---------------------------------------------------------------
    // Replaces the settings (durations and scripted outcomes) until Reset.
    static void SetSettings(const AdMediationSettings& settings);
    static const AdMediationSettings& Settings();
    static void ScriptNextLoadFails(int count = 1);
    static void ScriptNextShowFails(int count = 1);
    static void ScriptNextCloseEarly(int count = 1);
    static void ScriptNoAdvert(bool none);
    // Forgets every advert, card and script; the settings are read again from the data folder.
    static void Reset();
};

}  // namespace Sdk
