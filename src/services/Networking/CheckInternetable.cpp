/*
 * Keeps one shared reachability state, fed by coroutines that poll a TCP probe once a frame.
 * Start, the timer in Update and the focus event all lead to Check, which either answers at once
 * or runs IECheck against the current best host. The first success seen also starts
 * IEChooseBestHost, which times the configured hosts one after another and changes the target of
 * later checks. Results leave through the caller's action and then through OnCheckInternet.
 */
#include "services/Networking/CheckInternetable.h"

#include <climits>
#include <utility>

#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/net/NetworkStatus.h"
#include "platform/net/TcpProbe.h"
#include "platform/sdk/ServiceSettings.h"

namespace MyManager::Networking {

bool CheckInternetable::Networkable() {
    return Instance() != nullptr && Instance()->_networkable;
}
void CheckInternetable::SetNetworkable(bool value) {
    if (Instance() != nullptr) {
        Instance()->_networkable = value;
    }
}
bool CheckInternetable::Internetable() {
    return Instance() != nullptr && Instance()->_internetable;
}
void CheckInternetable::SetInternetable(bool value) {
    if (Instance() != nullptr) {
        Instance()->_internetable = value;
    }
}
int CheckInternetable::PingMs() {
    // 1000 is also what a failed check stores, so callers see one value for no usable ping.
    return Instance() != nullptr ? Instance()->_pingMs : 1000;
}
void CheckInternetable::SetPingMs(int value) {
    if (Instance() != nullptr) {
        Instance()->_pingMs = value;
    }
}

std::vector<std::string> CheckInternetable::Hosts() {
    return Sdk::ServiceSettings::Current().internetHosts;
}

void CheckInternetable::LateAwake() {
    const auto hosts = Hosts();
    // The first configured host serves as the target until IEChooseBestHost has compared them.
    _host_Bestest = hosts.empty() ? "" : hosts.front();
    _check_UpdateTime_Cooldown = _check_UpdateTime;
}

void CheckInternetable::LateStart() {
    Engine::Debug::LogError("CheckInternetable starts itself; LateStart is not implemented");
}

void CheckInternetable::Start() {
    // An object that is not the singleton's instance neither checks nor subscribes.
    if (Instance() != this) {
        return;
    }
    Check({});
    if (_internetable && !_host_Bestest_Setted) {
        StartCoroutine(IEChooseBestHost());
    }
    // The handler captures this, so the token is kept as a member and the subscription is tied to
    // the object.
    focusToken_ = GameManager::OnApplicationFocus_True.Subscribe([this] {
        if (_enable_CheckFocus) {
            CheckAndChooseHost();
        }
    });
}

void CheckInternetable::Update() {
    if (Instance() != this || !_enable_CheckUpdate) {
        return;
    }
    // Game time: no periodic check while the game is paused.
    _check_UpdateTime_Cooldown -= Engine::Time::deltaTime();
    if (_check_UpdateTime_Cooldown <= 0.0f) {
        // The cooldown restarts from the full period; time overshot by a long frame is not carried
        // over.
        _check_UpdateTime_Cooldown = _check_UpdateTime;
        CheckAndChooseHost();
    }
}

void CheckInternetable::CheckAndChooseHost() {
    Check([this](bool reachable) {
        // IECheck stores _internetable before it calls this action, and IEChooseBestHost relies on
        // that: it gives up at once when the flag is false.
        if (reachable && !_host_Bestest_Setted) {
            StartCoroutine(IEChooseBestHost());
        }
    });
}

void CheckInternetable::Check(std::function<void(bool)> action) {
    // Without a network no probe is started, and the failure is still announced.
    if (!Net::NetworkStatus::IsAvailable()) {
        _networkable = false;
        _internetable = false;
        _pingMs = 1000;
        if (action) {
            action(false);
        }
        Announce(false, "no network");
        return;
    }
    _networkable = true;
    // One probe runs at a time. A caller arriving meanwhile gets the last stored result, not the
    // pending one, and nothing extra is announced.
    if (_is_Checking) {
        if (action) {
            action(_internetable);
        }
        return;
    }
    StartCoroutine(IECheck(std::move(action)));
}

Engine::Routine CheckInternetable::IECheck(std::function<void(bool)> action) {
    _is_Checking = true;
    Net::TcpProbe probe;
    probe.Start(_host_Bestest);
    float waited = 0.0f;
    // Unscaled time lets the time-out run out even while game time stands still. With 0.1 seconds
    // and frames of 0.02, the wait lasts about five frames.
    while (probe.Poll() == Net::TcpProbe::State::Pending && waited < _check_TimeOut) {
        co_await Engine::WaitForFrame{};
        waited += Engine::Time::unscaledDeltaTime();
    }
    // A probe still pending at the time-out counts as unreachable, just like a failed one.
    const bool reachable = probe.state() == Net::TcpProbe::State::Answered;
    _internetable = reachable;
    _pingMs = reachable ? probe.ElapsedMs() : 1000;
    if (action) {
        action(reachable);
    }
    Announce(reachable, probe.state() == Net::TcpProbe::State::Failed
                            ? probe.error()
                            : "no answer from " + _host_Bestest + " in time");
    probe.Release();
    // Lowered last, so a listener that calls Check from the announcement gets the stored result
    // instead of starting a nested probe.
    _is_Checking = false;
}

// Every result is announced; the log hears only of changes, so an offline game does not
// write the same line every few seconds.
void CheckInternetable::Announce(bool reachable, const std::string& why) {
    OnCheckInternet.Raise(reachable);
    // lastLogged_ starts at -1, which matches neither 0 nor 1, so the first result is logged
    // whichever it is.
    if (lastLogged_ == static_cast<int>(reachable)) {
        return;
    }
    lastLogged_ = static_cast<int>(reachable);
    Engine::Debug::Diagnostic(std::string("Internetable: ") + (reachable ? "True" : "False") +
                              (reachable ? "" : " (" + why + ")"));
}

Engine::Routine CheckInternetable::IEChooseBestHost() {
    if (!_internetable) {
        co_return;
    }
    // Set before the first wait, so that checks finishing during the comparison do not start a
    // second one.
    _host_Bestest_Setted = true;
    int best = INT_MAX;
    for (const std::string& host : Hosts()) {
        Net::TcpProbe probe;
        probe.Start(host);
        float waited = 0.0f;
        while (probe.Poll() == Net::TcpProbe::State::Pending && waited < _check_TimeOut) {
            co_await Engine::WaitForFrame{};
            waited += Engine::Time::unscaledDeltaTime();
        }
        // The comparison is strict: with answers of 40, 25 and 25 ms the second host wins and the
        // third does not replace it. If no host answers, the former target stays.
        if (probe.state() == Net::TcpProbe::State::Answered && probe.ElapsedMs() < best) {
            best = probe.ElapsedMs();
            _host_Bestest = host;
        }
    }
    Engine::Debug::Diagnostic("Ping Host: " + _host_Bestest);
}

}  // namespace MyManager::Networking
