/*
 * Guards the cloud sign-in calls with a flag that LateStart sets, and otherwise passes them
 * unchanged to CloudAuthController.
 */
#include "services/Authenticate/AuthenticateManager.h"

#include "services/Cloud/CloudAuthController.h"

namespace MyManager::Authenticate {
namespace {
// Returns an already finished task, so callers handle an early call through the same result check
// as a failed sign-in, with no exception to catch.
Engine::Task<Sdk::AuthResult> NotStarted() {
    return Engine::Task<Sdk::AuthResult>::FromResult(
        Sdk::AuthResult{false, "sign-in has not started", {}});
}
}  // namespace

// Also false while no instance exists, so it can be asked at any time.
bool AuthenticateManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

void AuthenticateManager::LateAwake() {
    _isInitialized = false;
}

void AuthenticateManager::LateStart() {
    // The flag tells only that this component has started; the cloud controller keeps its own.
    _isInitialized = true;
}

Engine::Task<Sdk::AuthResult> AuthenticateManager::CreateUserWithEmailAndPasswordAsync(
    const std::string& email, const std::string& password) {
    if (!_isInitialized) {
        return NotStarted();
    }
    return Plugin::Cloud::CloudAuthController::CreateUserWithEmailAndPasswordAsync(email, password);
}

Engine::Task<Sdk::AuthResult> AuthenticateManager::SignInWithEmailAndPasswordAsync(
    const std::string& email, const std::string& password) {
    if (!_isInitialized) {
        return NotStarted();
    }
    return Plugin::Cloud::CloudAuthController::SignInWithEmailAndPasswordAsync(email, password);
}

void AuthenticateManager::SignOut() {
    if (_isInitialized) {
        Plugin::Cloud::CloudAuthController::SignOut();
    }
}

}  // namespace MyManager::Authenticate
