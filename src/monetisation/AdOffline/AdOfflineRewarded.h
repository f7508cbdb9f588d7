#pragma once

#include "monetisation/AdOffline/AdOfflineFullScreen.h"

namespace MyManager::Plugin::Ads::AdOffline {

// The house rewarded advert: closable (without reward) after `_rewarded_SkipTime` seconds,
// paid when closed from `_rewarded_RewardTime` seconds on.
class AdOfflineRewarded : public AdOfflineFullScreen {
  public:
    std::string TypeName() const override { return "AdOfflineRewarded"; }
    void OnClick_OpenURL() override;
    void OnClick_Info() override;
    void OnClick_Close() override;
    bool RewardEarned() const { return SecondsShown() >= _rewarded_RewardTime; }

    float _rewarded_RewardTime = 10.0f;
    float _rewarded_SkipTime = 3.0f;

  protected:
    double SkipTime() const override { return _rewarded_SkipTime; }
    double CountdownTime() const override { return _rewarded_RewardTime; }
};

}  // namespace MyManager::Plugin::Ads::AdOffline
