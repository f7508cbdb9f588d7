/*
 * Runs a look-up as one coroutine that awaits the services in sequence, each through IEAsk, which
 * fills that service's record and sets the shared _is_Checked flag. That flag decides whether the
 * next service is asked at all, unless _enable_GetAllIpInfomations is set. Start triggers the
 * first look-up and each reachable result from CheckInternetable may trigger another. Listeners
 * hear of it through OnCheckIpInfomation and then read GetInfo_Country.
 */
#include "services/Networking/CheckIpInfomation.h"

#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/engine/JsonLenient.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/ServiceSettings.h"
#include "services/Networking/CheckInternetable.h"

namespace MyManager::Networking {
namespace {

// The limit holds for each request, not for the look-up: three silent services can take about 15
// seconds.
constexpr double kTimeOutSeconds = 5.0;

// The address with one query value added (the value percent-encoded).
std::string WithQuery(const std::string& url, const char* key, const std::string& value) {
    std::string encoded;
    // The unsigned type matters: a negative char would be invalid for isalnum and would give a bad
    // index into digits.
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            static const char* digits = "0123456789ABCDEF";
            // A space, byte 0x20, becomes %20: the high four bits pick '2' and the low four pick
            // '0'.
            encoded += '%';
            encoded += digits[c >> 4];
            encoded += digits[c & 15];
        }
    }
    // An address that already has a query is extended with '&'; otherwise '?' opens one.
    return url + (url.find('?') == std::string::npos ? "?" : "&") + key + "=" + encoded;
}

}  // namespace

void CheckIpInfomation::LateAwake() {
    _is_Checked = _is_Checking = false;
    _ipinfo = _ipstack = _ipapi = false;
    _ipInfomation_Ipinfo.reset();
    _ipInfomation_Ipstack.reset();
    _ipInfomation_Ipapi.reset();
}

void CheckIpInfomation::LateStart() {
    Engine::Debug::LogError("CheckIpInfomation starts itself; LateStart is not implemented");
}

void CheckIpInfomation::Start() {
    if (Instance() != this) {
        return;
    }
    GetIpInfomation();
    internetToken_ = CheckInternetable::OnCheckInternet.Subscribe([this](bool reachable) {
        if (reachable && _enable_AutoCheck) {
            GetIpInfomation();
        }
    });
}

void CheckIpInfomation::GetIpInfomation() {
    // While a look-up runs, further calls are dropped, not queued.
    if (_is_Checking || (_is_Checked && !_enable_AutoRefreshIpInfomations)) {
        return;
    }
    StartCoroutine(IEGetIpInfomation());
}

std::string CheckIpInfomation::GetInfo_Country() const {
    // This order differs from the order of asking, so when several records are filled the Ipinfo
    // one wins even if Ipstack answered first.
    if (_ipInfomation_Ipinfo) {
        return _ipInfomation_Ipinfo->country;
    }
    if (_ipInfomation_Ipstack) {
        return _ipInfomation_Ipstack->country_code;
    }
    if (_ipInfomation_Ipapi) {
        return _ipInfomation_Ipapi->countryCode;
    }
    return "";
}

// The request is taken by value because the coroutine outlives the call expression. The flag and
// the answer are references written after the wait, so they must be members or otherwise outlive
// it.
template <class Record>
Engine::Routine CheckIpInfomation::IEAsk(Net::HttpRequest request, const char* what, bool& flag,
                                         std::optional<Record>& answer) {
    // Counted before sending, so failed requests are included.
    ++requestsSent_;
    request.maxBodyBytes = 64 * 1024;  // a look-up answer is a few hundred bytes
    const Net::HttpResponse response = co_await Net::HttpClient::Send(request).task();
    if (!response.IsSuccess()) {
        Engine::Debug::Diagnostic(response.error);
        // Leaving early keeps _is_Checked as it was, so after a failure in a first look-up the
        // next service gets its turn.
        co_return;
    }
    std::string error;
    const auto json = Engine::Json::Parse(response.body, error);
    Record record;
    // The tests run left to right: IsUsable judges the record only once the JSON has been parsed
    // and read into it.
    if (!json || !Engine::Json::ReadLeniently(*json, record) || !record.IsUsable()) {
        Engine::Debug::Diagnostic(std::string(what) + " == null");
        co_return;
    }
    answer = std::move(record);
    flag = true;
    _is_Checked = true;
}

Engine::Routine CheckIpInfomation::IEGetIpInfomation() {
    _is_Checking = true;
    const Sdk::ServiceSettings& settings = Sdk::ServiceSettings::Current();
    // Service B needs its key; without one it is not asked (no key is built into the game).
    if ((!_is_Checked || _enable_GetAllIpInfomations) && !settings.ipstackKey.empty()) {
        co_await IEAsk(
            Net::HttpRequest::Get(WithQuery(settings.ipstackUrl, "access_key", settings.ipstackKey),
                                  kTimeOutSeconds),
            "ipInfomation_Ipstack", _ipstack, _ipInfomation_Ipstack);
    }
    if (!_is_Checked || _enable_GetAllIpInfomations) {
        // The token travels in a header over HTTPS rather than in the address.
        Net::HttpRequest request = Net::HttpRequest::Get(settings.ipinfoUrl, kTimeOutSeconds);
        if (!settings.ipinfoToken.empty()) {
            request.headers.emplace_back("Authorization", "Bearer " + settings.ipinfoToken);
        }
        co_await IEAsk(std::move(request), "ipInfomation_Ipinfo", _ipinfo, _ipInfomation_Ipinfo);
    }
    if (!_is_Checked || _enable_GetAllIpInfomations) {
        co_await IEAsk(Net::HttpRequest::Get(settings.ipapiUrl, kTimeOutSeconds),
                       "ipInfomation_Ipapi", _ipapi, _ipInfomation_Ipapi);
    }
    // Raised once per look-up, however many services answered. _is_Checking is still true here, so
    // a listener calling GetIpInfomation starts nothing.
    if (_is_Checked) {
        OnCheckIpInfomation.Raise();
    }
    _is_Checking = false;
}

}  // namespace MyManager::Networking
