/*
 * Turns the text settings of the reminders into spans and instants, and tests a time of day
 * against a window. Both parsers cut the text with Split and read the pieces with Number, and
 * ParseDateTime hands its clock part to ParseTimeSpan. Bad text gives a zero value instead of an
 * exception, so a caller cannot tell it from a real zero.
 */
#include "services/Notification/NotificationSchedule.h"

#include <charconv>
#include <string>
#include <vector>

namespace MyManager::Plugin::Notification {
namespace {

// The whole text must be one non-negative number: "12a", "+5", "-5" and a value too large for int
// are all refused. `out` may have been written even when the answer is false.
bool Number(std::string_view text, int& out) {
    if (text.empty()) {
        return false;
    }
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

// Empty pieces are kept, so "10:" gives "10" and "", and Number then refuses the second. The
// pieces are views into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(by, start)) != std::string_view::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

bool NotificationSchedule::IsInDoNotDisturb(Span timeOfDay, Span start, Span end) {
    if (start == end) {
        return false;
    }
    if (start < end) {
        return timeOfDay >= start && timeOfDay <= end;
    }
    // The window spans midnight, so one side is enough: from 22:00 to 08:00, 23:30 passes the
    // first test, 03:00 the second, and 12:00 neither.
    return timeOfDay >= start || timeOfDay <= end;
}

NotificationSchedule::Span NotificationSchedule::ParseTimeSpan(std::string_view text) {
    int days = 0;
    const std::size_t dot = text.find('.');
    const std::size_t colon = text.find(':');
    // A dot marks days only when it stands before the first colon: "1.06:30" is 86400 + 23400 =
    // 109800 seconds.
    if (dot != std::string_view::npos && (colon == std::string_view::npos || dot < colon)) {
        if (!Number(text.substr(0, dot), days)) {
            return Span{0};
        }
        text = text.substr(dot + 1);
    }
    const auto parts = Split(text, ':');
    if (parts.size() < 2 || parts.size() > 3) {
        return Span{0};
    }
    int h = 0, m = 0, s = 0;
    if (!Number(parts[0], h) || !Number(parts[1], m) ||
        (parts.size() == 3 && !Number(parts[2], s)) || h > 23 || m > 59 || s > 59) {
        return Span{0};
    }
    return std::chrono::days{days} + std::chrono::hours{h} + std::chrono::minutes{m} +
           std::chrono::seconds{s};
}

std::chrono::sys_seconds NotificationSchedule::ParseDateTime(std::string_view text) {
    const std::size_t t = text.find('T');
    if (t == std::string_view::npos) {
        return {};
    }
    const auto date = Split(text.substr(0, t), '-');
    // Takes at most the eight characters of "hh:mm:ss", so a fraction or zone after them is
    // ignored. A clock part that does not read counts as midnight.
    const Span time = ParseTimeSpan(text.substr(t + 1, 8));
    int y = 0, mo = 0, d = 0;
    if (date.size() != 3 || !Number(date[0], y) || !Number(date[1], mo) || !Number(date[2], d)) {
        return {};
    }
    const std::chrono::year_month_day ymd{std::chrono::year{y},
                                          std::chrono::month{static_cast<unsigned>(mo)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    // Refuses dates that are not in the calendar, such as 30 February.
    if (!ymd.ok()) {
        return {};
    }
    return std::chrono::sys_days{ymd} + time;
}

NotificationSchedule::Span NotificationSchedule::TimeOfDay(
    std::chrono::system_clock::time_point local) {
    // Rounding down, also before 1970, keeps the result between 0 and 86399 seconds.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(local);
    return seconds - std::chrono::floor<std::chrono::days>(seconds);
}

}  // namespace MyManager::Plugin::Notification
