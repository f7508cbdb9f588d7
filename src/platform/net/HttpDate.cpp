/*
 * Parses a fixed-width HTTP date into UTC seconds. The length and separators are checked first,
 * which makes the later fixed offsets valid; then the names and digit groups are read, the ranges
 * and the calendar date are checked, and the parts are added up. A failure at any stage gives an
 * empty result.
 */
#include "platform/net/HttpDate.h"

#include <array>
#include <string>

namespace Net {
namespace {

constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Accepts digits only, no sign or space, so "08" gives 8 and " 8" fails. On failure out may hold a
// partial value.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) {
        return false;
    }
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text) {
    // "ddd, dd MMM yyyy HH:mm:ss GMT": 29 characters, fixed positions.
    if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
        text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT") {
        return std::nullopt;
    }
    bool dayKnown = false;
    for (std::string_view day : kDays) {
        dayKnown = dayKnown || text.substr(0, 3) == day;
    }
    int month = 0;
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (text.substr(8, 3) == kMonths[i]) {
            // "Nov" is at index 10 and gives 11; 0 remains when no name matches.
            month = static_cast<int>(i) + 1;
        }
    }
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Evaluation runs left to right, so the range checks read values that Digits has already
    // filled in.
    if (!dayKnown || month == 0 || !Digits(text, 5, 2, day) || !Digits(text, 12, 4, year) ||
        !Digits(text, 17, 2, hour) || !Digits(text, 20, 2, minute) ||
        !Digits(text, 23, 2, second) || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days that the month lacks, such as 31 Apr, or 29 Feb outside a leap year.
    if (!date.ok()) {
        return std::nullopt;
    }
    // A leap second, 23:59:60, is counted as 23:59:59.
    return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{std::min(second, 59)};
}

}  // namespace Net
