#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace Sdk {

struct AuthUser {
    std::string userId;
    std::string email;
    std::string displayName;
    bool valid() const { return !userId.empty(); }
};

struct AuthResult {
    bool cancelled = false;
    std::string error;  // empty on success
    AuthUser user;
};

// Stand-in for the cloud's e-mail sign-in: accounts live in "accounts.json" in the data folder.
// A password is never kept: the file holds only an opaque token derived from it (PBKDF2 with a
// random salt per account), and no message names it.
class CloudAuth {
  public:
    static Engine::Task<AuthResult> CreateUserWithEmailAndPasswordAsync(
        const std::string& email, const std::string& password);
    static Engine::Task<AuthResult> SignInWithEmailAndPasswordAsync(const std::string& email,
                                                                    const std::string& password);
    static void SignOut();
    static AuthUser CurrentUser();
    // Raised (on the main thread) after every sign-in, sign-out and account creation.
    static Engine::Event<>& StateChanged();
    static std::filesystem::path AccountsFile();
    // Forgets the signed-in user (tests, a new runtime).
    static void Reset();
};

}  // namespace Sdk
