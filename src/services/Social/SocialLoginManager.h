#pragma once

#include <string>

#include "core/Abstract/SingletonAbstract.h"

namespace MyManager::Plugin::Social {

// Starts the social-login SDK and reports the application's activation to it. The login and
// profile queries exist for later content; no flow of the game calls them.
class SocialLoginManager : public Abstract::SingletonAbstract<SocialLoginManager> {
  public:
    void LateStart() override;
    bool IsInitialized() const { return _isInitialized; }

    bool _isEnable = true;  // set in the scene

  protected:
    void LateAwake() override;

  private:
    bool _isInitialized = false;
    bool _isloging = false;
    bool _isLogin = false;
    bool _isGettingInfo = false;
    std::string _info_Id;
    std::string _info_Name;
    std::string _info_Email;
};

}  // namespace MyManager::Plugin::Social
