#pragma once

#include <string>

namespace MyManager::Plugin::Ads::AdOffline {

// "{0:00} seconds remaining": the whole seconds left (rounded up, at least two digits).
std::string AdOfflineCountdownText(const std::string& format, double secondsLeft);

}  // namespace MyManager::Plugin::Ads::AdOffline
