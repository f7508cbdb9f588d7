#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace MyManager::Utilities {

class StopWatch {
  public:
    // Receives one finished console line.
    using Sink = std::function<void(std::string_view line)>;

    // Runs `action`, then writes "<name> : <elapsed whole milliseconds>" to `sink` (the standard
    // error stream when no sink is given). `name` stands for the action in the line.
    static void Watch(std::string_view name, const std::function<void()>& action,
                      const Sink& sink = {});
};

}  // namespace MyManager::Utilities
