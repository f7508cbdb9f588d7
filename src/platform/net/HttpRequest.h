#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Net {

// One HTTP exchange to make. Only http and https addresses are followed, redirects included.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The whole exchange (connecting included) must end within this many seconds.
    double timeoutSeconds = 10.0;
    // A larger answer is cut off and reported as an error, so a runaway server cannot fill
    // memory.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    long maxRedirects = 5;

    static HttpRequest Get(std::string url, double timeoutSeconds) {
        HttpRequest request;
        request.url = std::move(url);
        request.timeoutSeconds = timeoutSeconds;
        return request;
    }
};

}  // namespace Net
