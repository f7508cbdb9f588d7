/*
 * Starts the social SDK when the manager is enabled and then activates the application on it, at
 * once if the SDK already runs and otherwise when Init ends. _isInitialized turns true only after
 * the activation; a failed Init leaves it false.
 */
#include "services/Social/SocialLoginManager.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/SocialLogin.h"

namespace MyManager::Plugin::Social {

void SocialLoginManager::LateAwake() {
    _isInitialized = false;
    _isloging = false;
    _isLogin = false;
    _isGettingInfo = false;
}

void SocialLoginManager::LateStart() {
    if (!_isEnable) {
        return;
    }
    if (Sdk::SocialLogin::IsInitialized()) {
        Sdk::SocialLogin::ActivateApp();
        _isInitialized = true;
        return;
    }
    // The task may end after this object is gone, so the callback holds a Ref and tests it before
    // touching a member.
    Engine::Ref<SocialLoginManager> self(this);
    Sdk::SocialLogin::Init().ContinueWith([self](const Engine::Task<bool>& task) {
        if (!self) {
            return;
        }
        if (task.Result()) {
            Sdk::SocialLogin::ActivateApp();
            self->_isInitialized = true;
        } else {
            Engine::Debug::Diagnostic("Failed to Initialize the social SDK");
        }
    });
}

}  // namespace MyManager::Plugin::Social
