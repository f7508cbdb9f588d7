#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Subscription.h"

namespace MyManager::Plugin::Ads {

// Who pays each rewarded advert. A payer registers its payout for an id and keeps the token for
// as long as it can pay (a panel while it exists); the latest live registration of an id is the
// one that pays, so the panel of the current mode wins over an older one.
class RewardedPayouts {
  public:
    RewardedPayouts();

    Engine::Subscription Set(int rewardedId, std::function<void()> payout);
    bool Has(int rewardedId) const;
    // Runs the payout of `rewardedId`; false when nobody pays it.
    bool Pay(int rewardedId) const;

  private:
    struct Registry;
    std::shared_ptr<Registry> registry_;
};

}  // namespace MyManager::Plugin::Ads
