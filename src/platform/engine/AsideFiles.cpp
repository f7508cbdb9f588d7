/*
 * Renames an unusable file to a time-stamped name in its own folder and prunes the older copies.
 * The folder listing is the only record: SetAside picks a free name, moves the file, then asks
 * CopiesOf for the sorted copies and deletes from the front. Both rely on the same tag and stamp
 * format, so these must change together.
 */
#include "platform/engine/AsideFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view kUnreadableTag = ".unreadable-";

// Sortable UTC time with milliseconds, so that copies made within one second keep their order.
std::string UtcStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    // The returned length is where the milliseconds are appended. The format must stay free of
    // dashes, because CopiesOf takes the first dash after the tag as the start of the copy number.
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace

std::vector<std::filesystem::path> AsideFiles::CopiesOf(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> copies;
    const std::string prefix = file.filename().string() + std::string(kUnreadableTag);
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    // With the error code overload, a folder that cannot be opened gives an empty range and so an
    // empty list, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            copies.push_back(entry.path());
        }
    }
    // Oldest first: by the time stamp, then by the "-2", "-3"... of copies made within the
    // same millisecond.
    const auto key = [&prefix](const std::filesystem::path& path) {
        const std::string rest = path.filename().string().substr(prefix.size());
        const std::size_t dash = rest.find('-');
        // The number is compared as an integer, so "-10" sorts after "-2", which plain text order
        // would reverse. A name without a suffix is the first copy and counts as 1.
        const int n = dash == std::string::npos ? 1 : std::atoi(rest.c_str() + dash + 1);
        return std::make_pair(rest.substr(0, dash), n);
    };
    std::sort(copies.begin(), copies.end(),
              [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    return copies;
}

std::optional<std::filesystem::path> AsideFiles::SetAside(const std::filesystem::path& file,
                                                          std::size_t keep, std::string& error) {
    const std::string base = file.filename().string() + std::string(kUnreadableTag) + UtcStamp();
    std::filesystem::path to = file.parent_path() / base;
    std::error_code ec;
    // rename would replace an existing file, so a free name is sought first. symlink_status does
    // not follow links, so a dangling link also counts as taken.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(to, ec)); ++n) {
        to = file.parent_path() / (base + "-" + std::to_string(n));
    }
    std::filesystem::rename(file, to, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    std::vector<std::filesystem::path> copies = CopiesOf(file);
    // Adding keep to i avoids unsigned underflow when there are fewer copies than keep. With 5
    // copies and keep 3, indexes 0 and 1 go. A failed removal does not change the result, since
    // the move has succeeded.
    for (std::size_t i = 0; i + keep < copies.size(); ++i) {
        std::filesystem::remove(copies[i], ec);
    }
    return to;
}

}  // namespace Engine
