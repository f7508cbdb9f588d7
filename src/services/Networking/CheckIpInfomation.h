#pragma once

#include <optional>
#include <string>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"
#include "platform/net/HttpRequest.h"
#include "services/Networking/IpInfomation.h"

namespace MyManager::Networking {

// Finds the player's country from the public address by asking up to three look-up services
// in turn (B, then A, then C), stopping at the first usable answer. Looks again whenever the
// internet is found reachable.
class CheckIpInfomation : public Abstract::SingletonAbstract<CheckIpInfomation> {
  public:
    // Raised at the end of a look-up when some service has answered usably.
    static inline Engine::Event<> OnCheckIpInfomation;

    // Starts a look-up unless one runs, or one succeeded and refreshing is off.
    void GetIpInfomation();
    // The two-letter country of the first service that answered, in the order A, B, C; empty
    // when none has.
    std::string GetInfo_Country() const;

    // Starts itself (Start); the start order never calls this.
    void LateStart() override;

    bool IsChecked() const { return _is_Checked; }
    bool IsChecking() const { return _is_Checking; }
    // How many requests the look-ups have sent.
    int RequestsSent() const { return requestsSent_; }

    // Set in the scene (the editor's values).
    bool _enable_AutoCheck = true;
    bool _enable_GetAllIpInfomations = false;
    bool _enable_AutoRefreshIpInfomations = true;

  protected:
    void LateAwake() override;
    void Start() override;

  private:
    Engine::Routine IEGetIpInfomation();
    template <class Record>
    Engine::Routine IEAsk(Net::HttpRequest request, const char* what, bool& flag,
                          std::optional<Record>& answer);

    bool _is_Checked = false;
    bool _is_Checking = false;
    bool _ipinfo = false;
    bool _ipstack = false;
    bool _ipapi = false;
    std::optional<IpInfomation_Ipinfo> _ipInfomation_Ipinfo;
    std::optional<IpInfomation_Ipstack> _ipInfomation_Ipstack;
    std::optional<IpInfomation_Ipapi> _ipInfomation_Ipapi;
    int requestsSent_ = 0;
    Engine::Subscription internetToken_;
};

}  // namespace MyManager::Networking
