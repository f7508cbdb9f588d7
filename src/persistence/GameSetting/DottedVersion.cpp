/*
 * Parses a strict version text of two to four dot-separated numbers, giving nothing for any other
 * form. "1.2.3" fills major, minor and build, and the revision keeps its initial value.
 */
#include "persistence/GameSetting/DottedVersion.h"

#include <charconv>
#include <vector>

namespace MyManager::GameSetting {

std::optional<DottedVersion> DottedVersion::TryParse(std::string_view text) {
    std::vector<std::int32_t> parts;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        std::int32_t number = 0;
        const char* end = part.data() + part.size();
        // Rejects empty parts, as in "1..2", and a minus sign, which from_chars would accept.
        if (part.empty() || part.front() < '0' || part.front() > '9') {
            return std::nullopt;
        }
        const auto [stop, status] = std::from_chars(part.data(), end, number);
        // Catches numbers too large for 32 bits and trailing characters, as in "3a".
        if (status != std::errc() || stop != end) {
            return std::nullopt;
        }
        parts.push_back(number);
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    if (parts.size() < 2 || parts.size() > 4) {
        return std::nullopt;
    }
    DottedVersion version{parts[0], parts[1]};
    if (parts.size() > 2) {
        version.build = parts[2];
    }
    if (parts.size() > 3) {
        version.revision = parts[3];
    }
    return version;
}

}  // namespace MyManager::GameSetting
