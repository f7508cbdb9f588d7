#pragma once

#include <optional>
#include <string>
#include <vector>

#include "monetisation/Ads/IAdController.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"

namespace MyManager::Plugin::Ads {
class AdsManager;
}

// The ad controller over the advert mediation service: the ads manager's first controller. It
// turns the manager's calls into the service's and the service's events into the manager's
// recording calls, stops game time while a full-screen advert is open, and reloads adverts
// after they close.
class MediationAdController : public MyManager::Plugin::Ads::IAdController {
  public:
    void LateStart(int index) override;

    void Banner_LoadAdEvents() override;
    void Banner_LoadAd() override;
    bool Banner_ShowAd() override;
    void Banner_HideAd() override;
    void Banner_DestroyAd() override;

    void Interstitial_LoadAd() override;
    bool Interstitial_ShowAd() override;

    void Rewarded_LoadAd() override;
    bool Rewarded_ShowAd() override;
    void Rewarded_Failed(const std::string& error) override;

    bool IsInit() const { return isInit; }

    // Set in the scene: the mediation account's application key (a setting, never logged).
    std::string appKey;
    std::string applKeyIOS;

  protected:
    void OnApplicationPause(bool paused) override;

  private:
    void SubscribeBannerEvents();
    void SubscribeInterstitialEvents();
    void SubscribeRewardedEvents();
    // Game time stops under a full-screen advert; when it closes, the scale found is put back
    // (unless the game changed it meanwhile).
    void PauseGameTime();
    void RestoreGameTime();
    Engine::Routine IERewardedLoadAfter(float seconds);

    bool isInit = false;
    MyManager::Plugin::Ads::AdsManager* _adsManager = nullptr;
    std::optional<float> timeScaleFound_;
    std::vector<Engine::Subscription> sdkEvents_;
};
