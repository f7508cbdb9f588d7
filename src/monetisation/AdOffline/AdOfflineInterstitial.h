#pragma once

#include "monetisation/AdOffline/AdOfflineFullScreen.h"

namespace MyManager::Plugin::Ads::AdOffline {

// The house interstitial: closable after `_interstitial_SkipTime` seconds.
class AdOfflineInterstitial : public AdOfflineFullScreen {
  public:
    std::string TypeName() const override { return "AdOfflineInterstitial"; }
    void OnClick_OpenURL() override;
    void OnClick_Info() override;
    // Ignored before the skip time; then hides the view and tells the manager.
    void OnClick_Close() override;

    float _interstitial_SkipTime = 3.0f;

  protected:
    double SkipTime() const override { return _interstitial_SkipTime; }
    double CountdownTime() const override { return _interstitial_SkipTime; }
};

}  // namespace MyManager::Plugin::Ads::AdOffline
