/*
 * Wraps the cloud's e-mail sign-in with logging and a cached copy of the current user. Results
 * travel two ways: Report logs the outcome of a call and clears the signing-in flag, while the
 * user itself changes only through OnStateChanged. Initialization must therefore run before
 * CurrentUserId can follow the service.
 */
#include "services/Cloud/CloudAuthController.h"

#include "platform/engine/Debug.h"

namespace MyManager::Plugin::Cloud {
namespace {
// The controller is static; its one subscription lives from initialisation to shut-down.
Engine::Subscription stateHandler;
}  // namespace

void CloudAuthController::Initialization() {
    user_ = {};
    // Calling this twice keeps the one subscription, so a change is not handled twice.
    if (!stateHandler.active()) {
        stateHandler = Sdk::CloudAuth::StateChanged().Subscribe([] { OnStateChanged(); });
    }
    _isInitialized = true;
}

void CloudAuthController::Shutdown() {
    stateHandler = {};
    _isInitialized = false;
    _isSigningIn = false;
    user_ = {};
}

std::string CloudAuthController::CurrentUserId() {
    return user_.userId;
}

void CloudAuthController::OnStateChanged() {
    const Sdk::AuthUser now = Sdk::CloudAuth::CurrentUser();
    // Only a different id counts as a change; a notification for the same user leaves the cached
    // copy as it is.
    if (now.userId == user_.userId) {
        return;
    }
    if (!now.valid()) {
        // Logged before the cache is cleared, since the new user no longer carries the old id.
        Engine::Debug::Diagnostic("Signed out: " + user_.userId);
        user_ = {};
        return;
    }
    user_ = now;
    Engine::Debug::Diagnostic("Signed in: " + user_.userId);
}

Engine::Task<Sdk::AuthResult> CloudAuthController::Report(Engine::Task<Sdk::AuthResult> task,
                                                          const char* operation,
                                                          const char* success) {
    // Set before the continuation is attached: if that runs at once for a finished task, its false
    // must be the last word.
    _isSigningIn = true;
    // The two text pointers are captured as they are, so they must outlive the task; the callers
    // pass string literals.
    task.ContinueWith([operation, success](const Engine::Task<Sdk::AuthResult>& done) {
        _isSigningIn = false;
        const Sdk::AuthResult& result = done.Result();
        // Cancellation is tested first, so a cancelled result that also has an error text is
        // logged as cancelled.
        if (result.cancelled) {
            Engine::Debug::LogError(std::string(operation) + " was canceled.");
        } else if (!result.error.empty()) {
            Engine::Debug::LogError(std::string(operation) +
                                    " encountered an error: " + result.error);
        } else {
            Engine::Debug::Log(std::string(success) + result.user.displayName + " (" +
                               result.user.userId + ")");
        }
    });
    return task;
}

Engine::Task<Sdk::AuthResult> CloudAuthController::CreateUserWithEmailAndPasswordAsync(
    const std::string& email, const std::string& password) {
    return Report(Sdk::CloudAuth::CreateUserWithEmailAndPasswordAsync(email, password),
                  "CreateUserWithEmailAndPasswordAsync", "User created successfully: ");
}

Engine::Task<Sdk::AuthResult> CloudAuthController::SignInWithEmailAndPasswordAsync(
    const std::string& email, const std::string& password) {
    return Report(Sdk::CloudAuth::SignInWithEmailAndPasswordAsync(email, password),
                  "SignInWithEmailAndPasswordAsync", "User signed in successfully: ");
}

void CloudAuthController::SignOut() {
    // The cached user is not cleared here; that happens when the service reports the change.
    Sdk::CloudAuth::SignOut();
}

}  // namespace MyManager::Plugin::Cloud
