#pragma once

#include <string>

#include "platform/engine/Task.h"

namespace Sdk {

// Stand-in for the social-login SDK: it starts at once (or fails when a test says so) and
// counts application activations; a desktop has no social account, so a login is refused.
class SocialLogin {
  public:
    static bool IsInitialized();
    // Completes with true when the SDK started.
    static Engine::Task<bool> Init();
    static void ActivateApp();
    static int activationCount();
    // The next Init fails (tests).
    static void ScriptNextInitFailure();
    static void Reset();
};

}  // namespace Sdk
