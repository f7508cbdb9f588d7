#pragma once

#include <string>

#include "monetisation/Ads/IAdController.h"

namespace MyManager::Plugin::Ads::AdOffline {

// The house adverts as one more advert source of the ads manager: its last controller, so that
// house adverts stand in whenever no network advert can be shown. House adverts need no loading:
// a load is reported failed at once, so that reloads move on to the next controller.
class AdOfflineController : public IAdController {
  public:
    static constexpr const char* _name = "AdOffline";

    void LateStart(int index) override;
    bool IsInitialized() const { return _isInitialized; }
    std::string TypeName() const override { return "AdOfflineController"; }

    void Banner_LoadAd() override;
    // Shows the house banner, and still says false: a house banner does not end the wait for
    // a network one.
    bool Banner_ShowAd() override;
    void Banner_HideAd() override;
    void Banner_DestroyAd() override;
    void Interstitial_LoadAd() override;
    bool Interstitial_ShowAd() override;
    void Rewarded_LoadAd() override;
    bool Rewarded_ShowAd() override;
    void Rewarded_Success() override;

  private:
    bool _isInitialized = false;
};

}  // namespace MyManager::Plugin::Ads::AdOffline
