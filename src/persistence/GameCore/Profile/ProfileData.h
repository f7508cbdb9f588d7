#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Utilities/SafeValue/SafeInt.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Profile {

// The player's identity and usage times, a sub-record of the core save. Times are date-time
// ticks on the game's network-corrected UTC clock.
class ProfileData {
  public:
    // The live record (the profile manager's, kept in the core record).
    static std::shared_ptr<ProfileData> Instance();

    int _version = 0;
    std::string _name;
    std::string _country;
    Utilities::SafeValue::SafeInt _exp = 0;
    Utilities::SafeValue::SafeInt _level = 0;
    std::int64_t _firstTimeOpenGame_Ticks = 0;
    std::int64_t _lastTimeOpenGame_Ticks = 0;
    std::int64_t _lastTimeCloseGame_Ticks = 0;
    std::int64_t _totalOnlineTime_Seconds = 0;
    std::int64_t _totalOfflineTime_Seconds = 0;
    int _totalActiveTime_Count = 0;
    int _totalShareTime_Count = 0;

    LOTRIX_RECORD_FIELDS(_version, _name, _country, _exp, _level, _firstTimeOpenGame_Ticks,
                         _lastTimeOpenGame_Ticks, _lastTimeCloseGame_Ticks,
                         _totalOnlineTime_Seconds, _totalOfflineTime_Seconds,
                         _totalActiveTime_Count, _totalShareTime_Count)

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Country() const { return _country; }
    int TotalActiveTime_Count() const { return _totalActiveTime_Count; }
    std::int64_t TotalOnlineTime_Seconds() const { return _totalOnlineTime_Seconds; }
    std::int64_t TotalOfflineTime_Seconds() const { return _totalOfflineTime_Seconds; }
};

}  // namespace MyManager::GameCore::Profile
