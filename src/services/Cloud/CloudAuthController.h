#pragma once

#include <string>

#include "platform/engine/Task.h"
#include "platform/sdk/CloudAuth.h"

namespace MyManager::Plugin::Cloud {

// E-mail and password sign-in over the cloud's authentication service. The password is handed
// to the service and never written anywhere.
class CloudAuthController {
  public:
    static void Initialization();
    static bool IsInitialized() { return _isInitialized; }
    static bool IsSigningIn() { return _isSigningIn; }
    // The signed-in user's id, or empty.
    static std::string CurrentUserId();

    static Engine::Task<Sdk::AuthResult> CreateUserWithEmailAndPasswordAsync(
        const std::string& email, const std::string& password);
    static Engine::Task<Sdk::AuthResult> SignInWithEmailAndPasswordAsync(
        const std::string& email, const std::string& password);
    static void SignOut();

    // Unsubscribes from the service (the cloud manager going away, tests).
    static void Shutdown();

  private:
    static void OnStateChanged();
    static Engine::Task<Sdk::AuthResult> Report(Engine::Task<Sdk::AuthResult> task,
                                                const char* operation, const char* success);

    static inline bool _isInitialized = false;
    static inline bool _isSigningIn = false;
    static inline Sdk::AuthUser user_;
};

}  // namespace MyManager::Plugin::Cloud
