#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Net {

// How an exchange ended. `error` is empty exactly when the server answered with a 2xx status;
// otherwise it says what went wrong in words for the log (no connection, time-out, "HTTP 500",
// body too large, cancelled...), naming the address without its query (which may hold a key).
struct HttpResponse {
    long status = 0;
    // The final answer's headers in the order received (earlier redirect answers are dropped).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string error;
    bool cancelled = false;

    bool IsSuccess() const { return error.empty(); }
    // The last header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Net
