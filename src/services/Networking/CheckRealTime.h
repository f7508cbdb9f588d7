#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"

namespace MyManager::Networking {

// The game's clock: anchored on the time a web server reports in its "Date" header and moved on
// by the real-time counter, so that daily rewards and offline times do not follow a computer
// clock that is wrong or was changed. Until the first answer it is anchored on the device
// clock; every request, answered or not, re-anchors at the moment it ends.
class CheckRealTime : public Abstract::SingletonAbstract<CheckRealTime> {
  public:
    using Clock = std::chrono::system_clock;
    using TimePoint = Clock::time_point;

    // Raised after every check with the UTC anchor.
    static inline Engine::Event<TimePoint> OnCheckTime;

    // The network-anchored times now (the device clock when no instance is registered).
    // Local time is the UTC time moved by the device's time-zone offset at that instant.
    static TimePoint GetDateTime_UTC_Handle();
    static TimePoint GetDateTime_Local_Handle();

    // Syncs now; `action` gets the UTC anchor (at once, not advanced, while a request runs).
    void Check(std::function<void(TimePoint)> action);

    // Starts itself (Start); the start order never calls this.
    void LateStart() override;

    bool IsChecking() const { return _is_Checking; }
    // Whether the anchor came from a server at least once.
    bool IsNetworkAnchored() const { return networkAnchored_; }

    // The device's clock (tests set one that is hours off); null restores the real one.
    static void SetDeviceClock(std::function<TimePoint()> clock);
    static TimePoint DeviceNow();
    // The device's local time for a UTC instant.
    static TimePoint ToLocal(TimePoint utc);

    // Set in the scene (the editor's values).
    bool _enable_CheckAuto = true;
    int _check_TimeOut = 3;  // seconds

  protected:
    void LateAwake() override;
    void Start() override;

  private:
    Engine::Routine IECheck(std::function<void(TimePoint)> action);
    void AdvanceAnchors();
    TimePoint Now() const;

    bool _is_Checking = false;
    TimePoint _time_UTC{};
    TimePoint _time_Local{};
    double _time_SinceOnline = 0.0;
    bool networkAnchored_ = false;
    std::string lastError_;
    Engine::Subscription internetToken_;
};

}  // namespace MyManager::Networking
