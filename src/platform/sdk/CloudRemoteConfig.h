#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/engine/Task.h"

namespace Sdk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// Stand-in for the cloud remote-configuration service. The document is a JSON object whose
// top-level keys are the remote keys; a text value is taken as it stands, any other value as
// its JSON text. It comes from the address in the setting "remoteConfigUrl" (fetched with its
// time-out) or, without one, from "remote-config.json" in the data folder. Fetched values count
// only once activated.
class CloudRemoteConfig {
  public:
    // Fetches the document; the task always completes (on the main thread's queue), and
    // LastFetchStatus tells how it went.
    static Engine::Task<void> FetchAsync();
    // Makes the last fetched values the active ones; false when there was nothing new.
    static bool ActivateAsync();
    // The active text of a key; empty when it has none.
    static std::string GetString(const std::string& key);

    static LastFetchStatus lastFetchStatus();
    static FetchFailureReason lastFetchFailureReason();
    static std::chrono::system_clock::time_point throttledEndTime();
    static std::chrono::system_clock::time_point fetchTime();
    // What the last failed fetch said, in words.
    static const std::string& lastFetchError();

    // Forgets every value and status (tests, a new runtime).
    static void Reset();
};

}  // namespace Sdk
