#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"

namespace MyManager::Networking {

// Whether the internet can be reached: probes a small set of public hosts (a TCP connection
// with a short time-out, never holding a frame), keeps the result, a ping time and the fastest
// host, checks again every few seconds of game time and when the player returns, and announces
// every result.
class CheckInternetable : public Abstract::SingletonAbstract<CheckInternetable> {
  public:
    static bool Networkable();
    static void SetNetworkable(bool value);
    static bool Internetable();
    static void SetInternetable(bool value);
    static int PingMs();
    static void SetPingMs(int value);
    // Raised after every check with its result.
    static inline Engine::Event<bool> OnCheckInternet;

    // The hosts probed, in order ("address:port"; from the settings).
    static std::vector<std::string> Hosts();

    // One reachability check; `action` gets the result (at once when a check is running or the
    // computer has no network at all).
    void Check(std::function<void(bool)> action);

    // Starts itself (Start); the start order never calls this.
    void LateStart() override;

    const std::string& HostBestest() const { return _host_Bestest; }
    bool IsHostBestestSetted() const { return _host_Bestest_Setted; }
    bool IsChecking() const { return _is_Checking; }

    // Set in the scene (the editor's values).
    bool _enable_CheckUpdate = true;
    bool _enable_CheckFocus = true;
    float _check_UpdateTime = 5.0f;
    float _check_TimeOut = 0.1f;  // unscaled seconds

  protected:
    void LateAwake() override;
    void Start() override;
    void Update() override;

  private:
    Engine::Routine IECheck(std::function<void(bool)> action);
    Engine::Routine IEChooseBestHost();
    void CheckAndChooseHost();
    void Announce(bool reachable, const std::string& why);

    bool _networkable = false;
    bool _internetable = false;
    bool _is_Checking = false;
    float _check_UpdateTime_Cooldown = 5.0f;
    bool _host_Bestest_Setted = false;
    std::string _host_Bestest;
    int _pingMs = 1000;
    int lastLogged_ = -1;  // the result last written to the log (-1 none yet)
    Engine::Subscription focusToken_;
};

}  // namespace MyManager::Networking
