/*
 * Simulates a login SDK's start-up with three process-wide variables and tasks that are already
 * complete when returned.
 */
#include "platform/sdk/SocialLogin.h"

namespace Sdk {
namespace {
bool initialized = false;
bool failNext = false;
int activations = 0;
}  // namespace

bool SocialLogin::IsInitialized() {
    return initialized;
}

Engine::Task<bool> SocialLogin::Init() {
    const bool ok = !failNext;
    failNext = false;
    // A failed Init after a successful one leaves the SDK initialized: true || false stays true.
    initialized = initialized || ok;
    return Engine::Task<bool>::FromResult(ok);
}

void SocialLogin::ActivateApp() {
    ++activations;
}

int SocialLogin::activationCount() {
    return activations;
}

void SocialLogin::ScriptNextInitFailure() {
    failNext = true;
}

void SocialLogin::Reset() {
    initialized = false;
    failNext = false;
    activations = 0;
}

}  // namespace Sdk
