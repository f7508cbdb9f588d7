#pragma once

#include "monetisation/AdOffline/AdOfflineView.h"

namespace MyManager::Plugin::Ads::AdOffline {

// The house banner: a strip at the bottom of the screen.
class AdOfflineBanner : public AdOfflineView {
  public:
    std::string TypeName() const override { return "AdOfflineBanner"; }
    void OnClick_OpenURL() override;
    void OnClick_Info() override;
    void OnClick_Close() override;
};

}  // namespace MyManager::Plugin::Ads::AdOffline
