#pragma once

#include <string>

#include "monetisation/AdOffline/AdOffline_IconType.h"
#include "platform/engine/Component.h"

namespace MyManager::Plugin::Ads::AdOffline {

// The spot on a screen that holds the icon adverts of `_iconType` (one per advertised
// application): each time the screen opens, the house-advert manager picks the icon to show.
class AdOfflineIconPlace : public Engine::Component {
  public:
    std::string TypeName() const override { return "AdOfflineIconPlace"; }

    AdOffline_IconType _iconType = AdOffline_IconType::Home;

  protected:
    void OnEnable() override;
};

}  // namespace MyManager::Plugin::Ads::AdOffline
