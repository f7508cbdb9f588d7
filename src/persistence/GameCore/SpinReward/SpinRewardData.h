#pragma once

#include <cstdint>
#include <memory>

#include "core/Utilities/SafeValue/SafeInt.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Reward::SpinReward {

// The prize wheel's sub-record of the core save. Times are date-time ticks of the game's trusted
// local clock.
class SpinRewardData {
  public:
    using SafeInt = Utilities::SafeValue::SafeInt;
    static constexpr int kAdsSpinPerDay = 5;

    // The prize wheel manager's live record (null before it has started).
    static std::shared_ptr<SpinRewardData> Instance();

    int _version = 0;
    int _totalSpinTime = 0;
    std::int64_t _freeSpin_LastSpinTime = 0;  // 0: never
    std::int64_t _adsSpin_LastRefreshTime = 0;
    SafeInt _adsSpinLeft;
    // Played seconds since the last free spin: the wait counts down with them while the clock
    // has no network anchor, so a computer clock moved forward gives no free spin.
    double _freeSpin_PlayedSeconds = 0.0;
    // The last free spin was timed by the network-anchored clock (older saves always were).
    bool _freeSpin_IsAnchored = true;

    int Version() const { return _version; }
    int TotalSpinTime() const { return _totalSpinTime; }
    std::int64_t FreeSpin_LastSpinTime() const { return _freeSpin_LastSpinTime; }
    std::int64_t AdsSpin_LastRefreshTime() const { return _adsSpin_LastRefreshTime; }
    SafeInt& AdsSpinLeft() { return _adsSpinLeft; }

    LOTRIX_RECORD_FIELDS(_version, _totalSpinTime, _freeSpin_LastSpinTime, _adsSpin_LastRefreshTime,
                         _adsSpinLeft, _freeSpin_PlayedSeconds, _freeSpin_IsAnchored)
};

}  // namespace MyManager::GameCore::Reward::SpinReward
