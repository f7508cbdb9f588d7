/*
 * Times one action with a monotonic clock and reports the result as a single line of text.
 */
#include "core/Utilities/StopWatch.h"

#include <chrono>
#include <iostream>

namespace MyManager::Utilities {

void StopWatch::Watch(std::string_view name, const std::function<void()>& action,
                      const Sink& sink) {
    const auto start = std::chrono::steady_clock::now();
    // An empty action is skipped but still gets its line.
    if (action) {
        action();
    }
    // The cast cuts off the fraction: 1.9 ms is reported as 1.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    const std::string line = std::string(name) + " : " + std::to_string(elapsed.count());
    if (sink) {
        sink(line);
    } else {
        std::cerr << line << '\n';
    }
}

}  // namespace MyManager::Utilities
