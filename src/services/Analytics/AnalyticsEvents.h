#pragma once

#include <string>
#include <string_view>

namespace MyManager::Analytics {

// The names of the game's analytics events, and the one door they leave through: LogEvent
// writes "LogEvent: <name>" to the log and hands the event to the analytics manager.
class AnalyticsEvents {
  public:
    // "level_0_005" (or "random_level_0_005" once every level of the mode is done): the mode's
    // number and the level number (index + 1) with at least three digits.
    static std::string LevelRequested(int gameplayType, int levelIndex, bool isRandomLevel);
    // "best_level_0_007": a parking level won with three stars.
    static std::string BestLevel(int gameplayType, int levelIndex);

    static void LogEvent(std::string_view eventName);

    // A number written with at least three digits, zero-padded ("#000"): 7 → "007", -7 → "-007".
    static std::string ThreeDigits(long long number);
};

}  // namespace MyManager::Analytics
