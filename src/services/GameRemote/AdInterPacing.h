#pragma once

#include <optional>
#include <vector>

namespace MyManager::GameRemote {

// The remote pacing rule of interstitials, on plain values: the player's level, the levels
// started since the last interstitial and the seconds since it, against one user group's three
// tables (level tiers, plays per tier, seconds per tier).
class AdInterPacing {
  public:
    using IntList = std::optional<std::vector<int>>;

    // Missing tables allow every interstitial; an empty level table allows none. Otherwise the
    // tiers the level has reached are tried from the highest down: a tier allows when the plays
    // or the seconds reach its value (a table shorter than the tiers lends its last value; an
    // empty one never allows).
    static bool Allows(const IntList& levels, const IntList& plays, const IntList& times,
                       int playLevel, int playCount, double secondsSinceLastShow);
};

}  // namespace MyManager::GameRemote
