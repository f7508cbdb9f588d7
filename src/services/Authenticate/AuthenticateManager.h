#pragma once

#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Task.h"
#include "platform/sdk/CloudAuth.h"

namespace MyManager::Authenticate {

// The game's sign-in door: forwards to the cloud's sign-in once started; before that the calls
// do nothing (their tasks end at once with an error saying so).
class AuthenticateManager : public Abstract::SingletonAbstract<AuthenticateManager> {
  public:
    static bool IsInitialized();
    void LateStart() override;

    Engine::Task<Sdk::AuthResult> CreateUserWithEmailAndPasswordAsync(const std::string& email,
                                                                      const std::string& password);
    Engine::Task<Sdk::AuthResult> SignInWithEmailAndPasswordAsync(const std::string& email,
                                                                  const std::string& password);
    void SignOut();

  protected:
    void LateAwake() override;

  private:
    bool _isInitialized = false;
};

}  // namespace MyManager::Authenticate
