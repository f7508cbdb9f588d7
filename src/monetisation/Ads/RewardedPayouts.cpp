/*
 * Keeps the payouts in one list, ordered by registration, and pays an id through its newest entry.
 * Set appends an entry and hands back a token for it; Has and Pay both look up through Latest, so
 * they agree on who pays.
 */
#include "monetisation/Ads/RewardedPayouts.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"

namespace MyManager::Plugin::Ads {

// Shared with the tokens, which reach RemoveHandler through it. The mutex guards entries and is
// held only for work on the list, never while a payout runs.
struct RewardedPayouts::Registry : Engine::SubscriptionTarget {
    struct Entry {
        Engine::HandlerId handler;
        int rewardedId;
        std::function<void()> payout;
    };
    mutable std::mutex mutex;
    std::vector<Entry> entries;  // oldest first

    void RemoveHandler(Engine::HandlerId handler) override {
        std::lock_guard lock(mutex);
        std::erase_if(entries, [handler](const Entry& e) { return e.handler == handler; });
    }
    std::function<void()> Latest(int rewardedId) const {
        std::lock_guard lock(mutex);
        // Searched from the back: with A and then B registered for one id, B pays, and once B is
        // removed A pays again.
        const auto found =
            std::find_if(entries.rbegin(), entries.rend(),
                         [rewardedId](const Entry& e) { return e.rewardedId == rewardedId; });
        return found != entries.rend() ? found->payout : std::function<void()>{};
    }
};

RewardedPayouts::RewardedPayouts() : registry_(std::make_shared<Registry>()) {}

Engine::Subscription RewardedPayouts::Set(int rewardedId, std::function<void()> payout) {
    // An empty payout is not stored, since it would hide an older one that can pay.
    if (!payout) {
        return {};
    }
    const Engine::HandlerId handler = Engine::EventIds::Next();
    {
        std::lock_guard lock(registry_->mutex);
        registry_->entries.push_back({handler, rewardedId, std::move(payout)});
    }
    return Engine::Subscription{registry_, handler};
}

bool RewardedPayouts::Has(int rewardedId) const {
    return static_cast<bool>(registry_->Latest(rewardedId));
}

bool RewardedPayouts::Pay(int rewardedId) const {
    // Copied out first, so that a payout may register or drop payouts itself.
    const std::function<void()> payout = registry_->Latest(rewardedId);
    if (!payout) {
        return false;
    }
    payout();
    return true;
}

}  // namespace MyManager::Plugin::Ads
