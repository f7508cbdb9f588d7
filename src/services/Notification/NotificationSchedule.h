#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace MyManager::Plugin::Notification {

// The time rules of the reminders, as plain functions.
class NotificationSchedule {
  public:
    using Span = std::chrono::seconds;

    // Whether a time of day lies in the do-not-disturb window from `start` to `end`: both ends
    // included; a start later than the end spans midnight; equal ends mean no window.
    static bool IsInDoNotDisturb(Span timeOfDay, Span start, Span end);
    // "hh:mm", "hh:mm:ss" or "d.hh:mm:ss"; zero when the text does not read.
    static Span ParseTimeSpan(std::string_view text);
    // A local date and time "yyyy-MM-ddTHH:mm:ss" (seconds since the epoch of a local clock);
    // the earliest instant when the text does not read.
    static std::chrono::sys_seconds ParseDateTime(std::string_view text);
    // The time of day of a local instant.
    static Span TimeOfDay(std::chrono::system_clock::time_point local);
};

}  // namespace MyManager::Plugin::Notification
