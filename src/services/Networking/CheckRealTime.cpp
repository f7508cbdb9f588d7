/*
 * Keeps a clock made of a UTC anchor, a local anchor and the real-time reading at which they were
 * set; the current time is an anchor plus the real seconds since. LateAwake sets the anchors from
 * the device clock, and IECheck replaces them with the Date header of a web server's answer. When
 * that fails, AdvanceAnchors carries them forward, so the clock keeps running. Checks start from
 * Start and from reachable results of CheckInternetable.
 */
#include "services/Networking/CheckRealTime.h"

#include <ctime>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpDate.h"
#include "platform/sdk/ServiceSettings.h"
#include "services/Networking/CheckInternetable.h"

namespace MyManager::Networking {
namespace {

// Empty by default, in which case DeviceNow reads the system clock.
std::function<CheckRealTime::TimePoint()> deviceClock;

double RealSeconds() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? runtime->realtimeSinceStartup() : 0.0;
}

// A time point takes whole clock ticks, so fractional seconds need this explicit cast, which drops
// what is smaller than a tick.
CheckRealTime::TimePoint::duration Seconds(double seconds) {
    return std::chrono::duration_cast<CheckRealTime::TimePoint::duration>(
        std::chrono::duration<double>(seconds));
}

std::string Text(CheckRealTime::TimePoint when) {
    const std::time_t seconds = CheckRealTime::Clock::to_time_t(when);
    // gmtime_r fills the caller's own struct, avoiding the static buffer that gmtime shares. The
    // text takes 19 characters and a terminator, well within 32.
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

}  // namespace

void CheckRealTime::SetDeviceClock(std::function<TimePoint()> clock) {
    deviceClock = std::move(clock);
}

CheckRealTime::TimePoint CheckRealTime::DeviceNow() {
    return deviceClock ? deviceClock() : Clock::now();
}

CheckRealTime::TimePoint CheckRealTime::ToLocal(TimePoint utc) {
    const std::time_t seconds = Clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The result is shifted, not the same instant: at UTC+2 it lies 7200 seconds later, so that
    // reading it as UTC shows local wall time. Converting it again would add the offset twice.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

CheckRealTime::TimePoint CheckRealTime::GetDateTime_UTC_Handle() {
    const CheckRealTime* self = Instance();
    return self != nullptr ? self->Now() : DeviceNow();
}

CheckRealTime::TimePoint CheckRealTime::GetDateTime_Local_Handle() {
    const CheckRealTime* self = Instance();
    if (self == nullptr) {
        return ToLocal(DeviceNow());
    }
    // Uses the offset from the last conversion of _time_Local; the zone is not looked up on each
    // call.
    return self->_time_Local + Seconds(RealSeconds() - self->_time_SinceOnline);
}

CheckRealTime::TimePoint CheckRealTime::Now() const {
    // With an anchor of 12:00:00 taken at real second 100, second 130 gives 12:00:30. Changing the
    // device clock in between has no effect, as it is not read here.
    return _time_UTC + Seconds(RealSeconds() - _time_SinceOnline);
}

void CheckRealTime::LateAwake() {
    // The device time serves until a check brings a network time.
    _time_UTC = DeviceNow();
    _time_Local = ToLocal(_time_UTC);
    _time_SinceOnline = RealSeconds();
    _is_Checking = false;
}

void CheckRealTime::LateStart() {
    Engine::Debug::LogError("CheckRealTime starts itself; LateStart is not implemented");
}

void CheckRealTime::Start() {
    if (Instance() != this) {
        return;
    }
    Check({});
    internetToken_ = CheckInternetable::OnCheckInternet.Subscribe([this](bool reachable) {
        if (reachable && _enable_CheckAuto) {
            Check({});
        }
    });
}

void CheckRealTime::Check(std::function<void(TimePoint)> action) {
    if (_is_Checking) {
        if (action) {
            // A caller arriving during a check gets the stored anchor at once and does not wait
            // for the answer.
            action(_time_UTC);
        }
        return;
    }
    StartCoroutine(IECheck(std::move(action)));
}

// Moves both anchors by the same amount but leaves _time_SinceOnline to the caller, which must
// renew it; otherwise the same seconds would be counted again.
void CheckRealTime::AdvanceAnchors() {
    const auto elapsed = Seconds(RealSeconds() - _time_SinceOnline);
    _time_UTC += elapsed;
    _time_Local += elapsed;
}

Engine::Routine CheckRealTime::IECheck(std::function<void(TimePoint)> action) {
    _is_Checking = true;
    const std::string url = Sdk::ServiceSettings::Current().timeUrl;
    if (url.empty()) {
        // No time server (an offline run): the clock runs on from its anchors.
        AdvanceAnchors();
        if (action) {
            action(_time_UTC);
        }
        OnCheckTime.Raise(_time_UTC);
        _time_SinceOnline = RealSeconds();
        _is_Checking = false;
        co_return;
    }
    Net::HttpRequest request = Net::HttpRequest::Get(url, _check_TimeOut);
    request.maxBodyBytes = 2 * 1024 * 1024;  // only the headers matter
    const Net::HttpResponse response = co_await Net::HttpClient::Send(request).task();
    std::string error;
    if (response.IsSuccess()) {
        const std::optional<std::string> date = response.Header("Date");
        // A missing header and an unreadable one take the same path; the message then shows an
        // empty or the original text.
        if (const auto parsed = date ? Net::ParseHttpDate(*date) : std::nullopt) {
            _time_UTC = *parsed;
            // Both anchors come from the same parsed instant, so they differ by the zone offset
            // alone.
            _time_Local = ToLocal(*parsed);
            networkAnchored_ = true;
            Engine::Debug::Diagnostic("Internet UTC Time: " + Text(_time_UTC));
        } else {
            AdvanceAnchors();
            error = "the time server's Date header '" + date.value_or("") + "' does not parse";
        }
    } else {
        AdvanceAnchors();
        error = response.error;
    }
    // A failure is written once; the same failure again (every few seconds while offline)
    // is not repeated.
    if (!error.empty() && error != lastError_) {
        Engine::Debug::LogWarning("network time: " + error + "; the clock runs on from " +
                                  Text(_time_UTC) + " UTC");
    }
    // A success stores an empty text, so the same failure is logged again if it returns after a
    // good check.
    lastError_ = error;
    if (action) {
        action(_time_UTC);
    }
    OnCheckTime.Raise(_time_UTC);
    _time_SinceOnline = RealSeconds();
    // Lowered after the action and the event, so a Check called from either is answered from the
    // anchor and starts no second request.
    _is_Checking = false;
}

}  // namespace MyManager::Networking
