#pragma once

#include <string>

#include "platform/engine/Task.h"

namespace Sdk {

enum class DependencyStatus { Available, UnavailableOther };

// Stand-in for the cloud SDK's start: the dependency check answers as the setting
// "cloudOutcome" says (ready at once, failed, or ready after "cloudSlowSeconds"), or as a test
// scripted it with ScriptNextOutcome. The answer arrives on the main thread's queue.
class CloudApp {
  public:
    static Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    // "ready", "failed" or "slow" for the next check only (tests); empty clears it.
    static void ScriptNextOutcome(std::string outcome, double slowSeconds = 1.0);
    static const char* NameOf(DependencyStatus status);
};

}  // namespace Sdk
