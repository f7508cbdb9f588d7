/*
 * Collects the actions waiting for an interstitial and runs them as one batch, either when End is
 * called or when EndIfOverdue finds the deadline reached.
 */
#include "monetisation/Ads/InterstitialFollowUp.h"

#include <exception>
#include <utility>

namespace MyManager::Plugin::Ads {

void InterstitialFollowUp::Hold(std::function<void()> action, double now, double timeout) {
    if (!action) {
        return;
    }
    // Only the first action sets the deadline: held at 10 with a timeout of 30 it is 40, and a
    // second action held at 25 leaves it at 40.
    if (actions_.empty()) {
        deadline_ = now + timeout;
    }
    actions_.push_back(std::move(action));
}

void InterstitialFollowUp::End(const std::function<void(const char* what)>& onError) {
    // Taken first: an action may ask for the next interstitial and hold a new action.
    std::vector<std::function<void()>> due = std::exchange(actions_, {});
    for (const auto& action : due) {
        try {
            action();
        } catch (const std::exception& error) {
            if (onError) {
                onError(error.what());
            }
        }
    }
}

bool InterstitialFollowUp::EndIfOverdue(double now,
                                        const std::function<void(const char* what)>& onError) {
    if (actions_.empty() || now < deadline_) {
        return false;
    }
    End(onError);
    return true;
}

}  // namespace MyManager::Plugin::Ads
