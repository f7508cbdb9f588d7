/*
 * Builds the text names of level events and sends events on to GameAnalyticsManager. The level
 * number goes through ThreeDigits, so names of one mode sort in level order up to 999; longer
 * numbers are not cut.
 */
#include "services/Analytics/AnalyticsEvents.h"

#include <cstdlib>
#include <string>

#include "platform/engine/Debug.h"
#include "services/Analytics/GameAnalyticsManager.h"

namespace MyManager::Analytics {

std::string AnalyticsEvents::ThreeDigits(long long number) {
    // Negating in unsigned arithmetic keeps the smallest long long from overflowing. The sign is
    // added after padding and does not count as a digit: -42 gives "42", then "042", then "-042".
    const unsigned long long magnitude = number < 0 ? 0ULL - static_cast<unsigned long long>(number)
                                                    : static_cast<unsigned long long>(number);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    return number < 0 ? "-" + digits : digits;
}

std::string AnalyticsEvents::LevelRequested(int gameplayType, int levelIndex, bool isRandomLevel) {
    const std::string prefix = isRandomLevel ? "random_level_" : "level_";
    // The index is widened before 1 is added, so the largest int cannot overflow.
    return prefix + std::to_string(gameplayType) + "_" +
           ThreeDigits(static_cast<long long>(levelIndex) + 1);
}

std::string AnalyticsEvents::BestLevel(int gameplayType, int levelIndex) {
    return "best_level_" + std::to_string(gameplayType) + "_" +
           ThreeDigits(static_cast<long long>(levelIndex) + 1);
}

void AnalyticsEvents::LogEvent(std::string_view eventName) {
    Engine::Debug::Log("LogEvent: " + std::string(eventName));
    GameAnalytics::GameAnalyticsManager::LogEvent(std::string(eventName));
}

}  // namespace MyManager::Analytics
