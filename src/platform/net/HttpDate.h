#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace Net {

// The time of an HTTP "Date" header in its standard form, "Tue, 15 Nov 1994 08:12:31 GMT"
// (English day and month names). Nothing when the text is not in that form or names no real
// instant.
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

}  // namespace Net
