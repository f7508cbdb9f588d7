#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace MyManager::GameSetting {

// A build version "major.minor[.build[.revision]]", compared number by number so that 1.2 comes
// before 1.10. A part that is not given counts as below 0, so 1.2 comes before 1.2.0.
struct DottedVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t build = -1;
    std::int32_t revision = -1;

    // Two to four parts of decimal digits, each within 32 bits; anything else is no version.
    static std::optional<DottedVersion> TryParse(std::string_view text);

    auto operator<=>(const DottedVersion&) const = default;
};

}  // namespace MyManager::GameSetting
