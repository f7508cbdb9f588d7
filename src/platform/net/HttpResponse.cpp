/*
 * Finds a header by scanning the list from the back, so the latest of several equal names wins.
 */
#include "platform/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace Net {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto same = [name](const std::string& other) {
        // The sizes must match first, since std::equal would otherwise read past the end of a
        // shorter name.
        return other.size() == name.size() &&
               std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
        if (same(it->first)) {
            return it->second;
        }
    }
    return std::nullopt;
}

}  // namespace Net
