#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "persistence/GameCore/Profile/ProfileData.h"
#include "platform/engine/Subscription.h"

namespace MyManager::GameCore::Profile {

// Owns the profile sub-record: the player's name and country and the play-time totals.
class ProfileManager : public Abstract::SingletonAbstract<ProfileManager> {
  public:
    static std::shared_ptr<::MyManager::GameCore::Profile::ProfileData> ProfileData();
    static bool IsInitialized();

    // The country from the address look-up, else the stored one, else the computer's region.
    static std::string GetCountry();
    // The computer's region from its locale ("de_AT.UTF-8" → "AT"); "US" when it names none.
    static std::string DeviceRegion();

    void LateStart() override;

    int _version = 1;  // set in the scene

  protected:
    void LateAwake() override;

  private:
    static std::int64_t NowTicks();

    bool _isInitialized = false;
    std::int64_t _lastTimeFocusTrue_Ticks = 0;
    std::shared_ptr<::MyManager::GameCore::Profile::ProfileData> _profileData;
    Engine::Subscription focusTrueToken_;
    Engine::Subscription focusFalseToken_;
    Engine::Subscription countryToken_;
};

}  // namespace MyManager::GameCore::Profile
