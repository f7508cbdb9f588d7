/*
 * Keeps the player's profile record up to date across runs. LateStart fetches or creates the
 * record, refreshes its country and adds the time since the last close, then subscribes to focus
 * changes that measure online time and to the address look-up that updates the country. The core
 * save has to be loaded first, because an absent record is taken for a first run and replaced by a
 * new one.
 */
#include "economy/Profile/ProfileManager.h"

#include <cctype>
#include <cstdlib>

#include "core/GameManager.h"
#include "core/Utilities/DateTimeTicks.h"
#include "economy/Profile/CharacterNameGeneration.h"
#include "persistence/GameCore/GameCoreData.h"
#include "services/Networking/CheckIpInfomation.h"
#include "services/Networking/CheckRealTime.h"

namespace MyManager::GameCore::Profile {
namespace {

bool Blank(const std::string& text) {
    for (const unsigned char c : text) {
        if (!std::isspace(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<ProfileData> ProfileManager::ProfileData() {
    return Instance() != nullptr ? Instance()->_profileData : nullptr;
}

bool ProfileManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

std::int64_t ProfileManager::NowTicks() {
    return ToTicks(Networking::CheckRealTime::GetDateTime_UTC_Handle());
}

std::string ProfileManager::DeviceRegion() {
    // LC_ALL comes first as it overrides the others in POSIX. A value without a region, such as
    // "C", passes the turn to the next variable.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr) {
            continue;
        }
        const std::string locale = value;
        const std::size_t underscore = locale.find('_');
        // The bound lets the second index reach size(), where std::string yields a null character
        // that isalpha rejects: "en_U" is refused this way, and "es_419" by its digits.
        if (underscore != std::string::npos && underscore + 2 < locale.size() + 1 &&
            std::isalpha(static_cast<unsigned char>(locale[underscore + 1])) &&
            std::isalpha(static_cast<unsigned char>(locale[underscore + 2]))) {
            return {
                static_cast<char>(std::toupper(static_cast<unsigned char>(locale[underscore + 1]))),
                static_cast<char>(
                    std::toupper(static_cast<unsigned char>(locale[underscore + 2])))};
        }
    }
    return "US";
}

std::string ProfileManager::GetCountry() {
    if (const auto* geo = Networking::CheckIpInfomation::Instance()) {
        const std::string country = geo->GetInfo_Country();
        if (!Blank(country)) {
            return country;
        }
    }
    const auto record = ProfileData();
    if (record && !Blank(record->_country)) {
        return record->_country;
    }
    return DeviceRegion();
}

void ProfileManager::LateAwake() {
    _isInitialized = false;
}

void ProfileManager::LateStart() {
    _profileData = GameCoreData::ProfileData();
    const std::int64_t now = NowTicks();
    if (!_profileData) {
        _profileData = std::make_shared<::MyManager::GameCore::Profile::ProfileData>();
        GameCoreData::SetProfileData(_profileData);
        _profileData->_version = _version;
        _profileData->_name = Utilities::Character::CharacterNameGeneration::GetRandomPlayerName();
        _profileData->_country = GetCountry();
        _profileData->_firstTimeOpenGame_Ticks = now;
        _profileData->_lastTimeOpenGame_Ticks = now;
        // Equal to now, so the offline total below grows by nothing on a first run.
        _profileData->_lastTimeCloseGame_Ticks = now;
    }
    // Falls back on the stored country when the look-up has no answer, so an earlier value is
    // kept.
    _profileData->_country = GetCountry();
    if (_profileData->_name.empty()) {
        _profileData->_name = Utilities::Character::CharacterNameGeneration::GetRandomPlayerName();
    }
    // The version is only raised: a record with a higher one keeps it.
    if (_profileData->_version < _version) {
        _profileData->_version = _version;
    }
    _lastTimeFocusTrue_Ticks = now;
    _profileData->_lastTimeOpenGame_Ticks = now;
    // Has to come before a focus loss overwrites the stored close time. A close 90 seconds ago
    // adds 90.
    _profileData->_totalOfflineTime_Seconds +=
        WholeSecondsBetween(_profileData->_lastTimeCloseGame_Ticks, now);
    // Counts starts, not seconds; a second call of LateStart would count again.
    _profileData->_totalActiveTime_Count += 1;

    focusTrueToken_ = GameManager::OnApplicationFocus_True.Subscribe(
        [this] { _lastTimeFocusTrue_Ticks = NowTicks(); });
    // Ends the stretch begun at start or at the last focus gain: gained at 10:00 and lost at 10:05
    // adds 300 seconds.
    focusFalseToken_ = GameManager::OnApplicationFocus_False.Subscribe([this] {
        const std::int64_t closed = NowTicks();
        _profileData->_lastTimeCloseGame_Ticks = closed;
        _profileData->_totalOnlineTime_Seconds +=
            WholeSecondsBetween(_lastTimeFocusTrue_Ticks, closed);
    });
    countryToken_ = Networking::CheckIpInfomation::OnCheckIpInfomation.Subscribe(
        [this] { _profileData->_country = GetCountry(); });
    _isInitialized = true;
}

}  // namespace MyManager::GameCore::Profile
