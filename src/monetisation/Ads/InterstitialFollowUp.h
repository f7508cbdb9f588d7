#pragma once

#include <functional>
#include <vector>

namespace MyManager::Plugin::Ads {

// What the game does once an interstitial is over (open the win panel, go home...). The actions
// wait while the advert is up and all run, in the order they were asked for, when it closes or
// fails; an advert that never says it ended cannot keep them forever: past the deadline they run
// anyway. Times are seconds on one clock chosen by the owner.
class InterstitialFollowUp {
  public:
    // Holds `action` until End. The deadline is set by the first action held (a later one
    // joins the same advert and its deadline).
    void Hold(std::function<void()> action, double now, double timeout);
    bool IsHolding() const { return !actions_.empty(); }
    double Deadline() const { return deadline_; }

    // The advert ended: runs every held action now. An action that throws is reported through
    // `onError` (when given) and the others still run. Actions held by a running action wait
    // for the next End.
    void End(const std::function<void(const char* what)>& onError = {});
    // Runs the held actions when `now` is past the deadline; true when it did.
    bool EndIfOverdue(double now, const std::function<void(const char* what)>& onError = {});

  private:
    std::vector<std::function<void()>> actions_;
    double deadline_ = 0.0;
};

}  // namespace MyManager::Plugin::Ads
