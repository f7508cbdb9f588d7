/*
 * Checks the three network probes against local servers: whether a host can be reached, what time
 * it is and which country the player is in. Each fixture points the service settings at its own
 * server before it adds the component, because the component's start already runs a first check.
 * Tests then step frames until that check has ended and read the result through callbacks, static
 * getters or events. Server handlers run on other threads, so what they record is atomic or
 * guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/Time.h"
#include "services/Networking/CheckInternetable.h"
#include "services/Networking/CheckIpInfomation.h"
#include "services/Networking/CheckRealTime.h"
#include "services/ServicesFixture.h"
#include "support/LoopbackServer.h"

namespace ServicesTest {
namespace {

using MyManager::Networking::CheckInternetable;
using MyManager::Networking::CheckIpInfomation;
using MyManager::Networking::CheckRealTime;
using namespace std::chrono;

class Reachability : public ServicesFixture {
  protected:
    // The host is set before the component is added, since the first Step already checks it.
    CheckInternetable* StartWithHost(const std::string& host) {
        UseSettings([&](Sdk::ServiceSettings& s) { s.internetHosts = {host}; });
        auto* check = Add<CheckInternetable>("CheckInternetable");
        Step();  // its own start checks once
        return check;
    }
    // Runs one check; the result and how many frames it took.
    std::pair<std::optional<bool>, int> CheckOnce(CheckInternetable* check) {
        // A check that is still running is allowed to end first, so the result and the frame count
        // belong to the check started here.
        StepUntil([check] { return !check->IsChecking(); });
        std::optional<bool> result;
        check->Check([&](bool reachable) { result = reachable; });
        int frames = 0;
        // After 600 frames the loop gives up and the result stays empty, which callers can tell
        // apart from an answer of false.
        while (!result && frames < 600) {
            Step();
            ++frames;
        }
        return {result, frames};
    }
};

TEST_F(Reachability, AnsweringRefusingAndSilentHosts) {
    TestSupport::BlackHole answering;  // accepts connections: reachable
    TestSupport::SilentHost silent;
    struct Case {
        const char* name;
        std::string host;
        bool reachable;
    };
    const std::vector<Case> cases = {
        {"answering", answering.Address(), true},
        {"refused", "127.0.0.1:" + std::to_string(TestSupport::RefusedPort()), false},
        {"silent", silent.Address(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        CheckInternetable* check = StartWithHost(c.host);
        const auto [result, frames] = CheckOnce(check);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.reachable);
        EXPECT_EQ(CheckInternetable::Internetable(), c.reachable);
        // A ping of 1000 stands for no answer, so it must be below that exactly when the host is
        // reachable.
        EXPECT_EQ(CheckInternetable::PingMs() < 1000, c.reachable);
        // Within the time-out (0.1 s of unscaled frame time) plus one frame.
        EXPECT_LE(frames, static_cast<int>(check->_check_TimeOut * 60.0f + 0.5f) + 1);
    }
}

TEST_F(Reachability, WithoutANetworkTheAnswerIsFalseAtOnce) {
    TestSupport::BlackHole answering;
    CheckInternetable* check = StartWithHost(answering.Address());
    // The network is taken away only after the start's own check, and no frame is stepped below,
    // so the callback must run inside Check itself.
    Net::NetworkStatus::SetOverride(false);
    std::optional<bool> result;
    check->Check([&](bool reachable) { result = reachable; });
    EXPECT_EQ(result, false);
    EXPECT_FALSE(CheckInternetable::Networkable());
    EXPECT_EQ(CheckInternetable::PingMs(), 1000);
}

TEST_F(Reachability, NoPeriodicCheckWhilePausedButOneOnReturn) {
    TestSupport::BlackHole answering;
    CheckInternetable* check = StartWithHost(answering.Address());
    int checks = 0;
    auto token = CheckInternetable::OnCheckInternet.Subscribe([&](bool) { ++checks; });
    Step(6 * 60);
    EXPECT_EQ(checks, 1) << "one periodic check in six seconds of game time";
    // With a time scale of zero, 720 frames add no check, so the periodic timer follows game time.
    // The focus event below still triggers one.
    Engine::Time::SetTimeScale(0.0f);
    Step(12 * 60);
    EXPECT_EQ(checks, 1);
    MyManager::GameManager::OnApplicationFocus_True.Raise();
    Step(10);
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(check->IsHostBestestSetted()) << "the fastest host is chosen on a later check";
    // The time scale is set through a static call, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(Reachability, AnOfflineGameSaysSoOnce) {
    Engine::Debug::SetDiagnosticsEnabled(true);
    CheckInternetable* check =
        StartWithHost("127.0.0.1:" + std::to_string(TestSupport::RefusedPort()));
    // Half a second between checks gives about ten failed checks in the 300 frames below, yet only
    // one line may be logged.
    check->_check_UpdateTime = 0.5f;
    Step(60 * 5);
    long lines = 0;
    for (const auto& line : log_.Messages()) {
        // Searching backwards from position 0 matches only at the start of the line, and the
        // comparison adds 1 or 0.
        lines += line.rfind("Internetable: False", 0) == 0;
    }
    EXPECT_EQ(lines, 1);
    Engine::Debug::SetDiagnosticsEnabled(false);
}

class NetworkClock : public ServicesFixture {
  protected:
    // The text is sent as it stands in the Date header, so a test can serve a date that does not
    // parse. An empty text leaves the header unset.
    void Serve(std::string date) {
        server_.server().Get("/", [this, date](const httplib::Request&, httplib::Response& res) {
            ++requests_;
            // A moment's thought, so that a request is surely still out when the next check comes.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            if (!date.empty()) {
                res.set_header("Date", date);
            }
            res.set_content("ok", "text/plain");
        });
        server_.Start();
        UseSettings([this](Sdk::ServiceSettings& s) { s.timeUrl = server_.Url("/"); });
        // The computer's clock is five hours off.
        CheckRealTime::SetDeviceClock([] { return system_clock::now() + hours(5); });
    }
    // The device clock is static and would stay five hours ahead after the test if it were not
    // cleared here.
    void TearDown() override { CheckRealTime::SetDeviceClock({}); }

    CheckRealTime* StartClock() {
        auto* clock = Add<CheckRealTime>("CheckRealTime");
        Step();
        EXPECT_TRUE(StepUntil([clock] { return !clock->IsChecking(); }));
        return clock;
    }

    TestSupport::LoopbackServer server_;
    std::atomic<int> requests_{0};
};

TEST_F(NetworkClock, TheServersDateAnchorsTheClockWhateverTheComputerSays) {
    Serve("Tue, 15 Nov 1994 08:12:31 GMT");
    CheckRealTime* clock = StartClock();
    EXPECT_TRUE(clock->IsNetworkAnchored());
    const auto anchor = sys_days{1994y / November / 15} + 8h + 12min + 31s;
    // Flooring to whole seconds removes the fraction that has passed since the anchor was taken.
    EXPECT_EQ(floor<seconds>(CheckRealTime::GetDateTime_UTC_Handle()), anchor);
    // Real time moves on by five seconds and the clock must follow from the server's date, not
    // from the computer's time, which is five hours ahead.
    runtime_->AdvanceRealtime(5.0);
    EXPECT_EQ(floor<seconds>(CheckRealTime::GetDateTime_UTC_Handle()), anchor + 5s);
    EXPECT_EQ(CheckRealTime::GetDateTime_Local_Handle(),
              CheckRealTime::ToLocal(CheckRealTime::GetDateTime_UTC_Handle()));
}

TEST_F(NetworkClock, ADateThatDoesNotParseKeepsTheClockRunningAndIsLoggedOnce) {
    Serve("yesterday at noon");
    CheckRealTime* clock = StartClock();
    EXPECT_FALSE(clock->IsNetworkAnchored());
    const auto device = CheckRealTime::DeviceNow();
    EXPECT_LT(abs(CheckRealTime::GetDateTime_UTC_Handle() - device), seconds(5));
    // The second check receives the same unreadable date, which gives the warning a chance to
    // appear twice. An empty callback is accepted.
    clock->Check({});
    ASSERT_TRUE(StepUntil([clock] { return !clock->IsChecking(); }));
    long warnings = 0;
    for (const auto& line : log_.MessagesOf(Engine::LogType::Warning)) {
        warnings += line.find("does not parse") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(NetworkClock, TwoChecksInOneFrameSendOneRequest) {
    Serve("Tue, 15 Nov 1994 08:12:31 GMT");
    CheckRealTime* clock = StartClock();
    const int before = requests_.load();
    std::vector<CheckRealTime::TimePoint> answers;
    // The first call sends the request and waits for it. The second finds it still out and is
    // answered at once, so one answer exists before any frame is stepped.
    clock->Check([&](auto t) { answers.push_back(t); });
    clock->Check([&](auto t) { answers.push_back(t); });
    EXPECT_EQ(answers.size(), 1u) << "the second gets the current anchor at once";
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(requests_.load() - before, 1);
}

class Geolocation : public ServicesFixture {
  protected:
    // Each route notes its path when asked, so tests can compare which services were called and in
    // what order.
    void Serve(std::string ipstack, std::string ipinfo, std::string ipapi) {
        const auto route = [this](const char* path, std::string body) {
            server_.server().Get(
                path, [this, path, body](const httplib::Request&, httplib::Response& res) {
                    std::lock_guard lock(mutex_);
                    asked_.push_back(path);
                    res.set_content(body, "application/json");
                });
        };
        route("/check", std::move(ipstack));
        route("/ipinfo", std::move(ipinfo));
        route("/json", std::move(ipapi));
        server_.Start();
        UseSettings([this](Sdk::ServiceSettings& s) {
            s.ipstackUrl = server_.Url("/check");
            s.ipstackKey = "0123456789abcdef0123456789abcdef";
            s.ipinfoUrl = server_.Url("/ipinfo");
            s.ipapiUrl = server_.Url("/json");
        });
    }
    CheckIpInfomation* Lookup(bool all = false) {
        auto* geo = Engine::GameObject::Create("Geo")->AddComponent<CheckIpInfomation>();
        // The flag is set before the Step that runs the component's start, because that start does
        // the lookup.
        geo->_enable_GetAllIpInfomations = all;
        Step();
        EXPECT_TRUE(StepUntil([geo] { return !geo->IsChecking(); }));
        return geo;
    }
    std::vector<std::string> Asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }

    TestSupport::LoopbackServer server_;
    std::mutex mutex_;
    std::vector<std::string> asked_;
};

// The empty country code makes this answer unusable. The other two bodies name different
// countries, DE and AT, so the result tells which service supplied it.
constexpr const char* kIpstackNoCountry =
    R"({"ip":"1.2.3.4","region_code":"BY","country_code":""})";
constexpr const char* kIpinfo = R"({"ip":"1.2.3.4","region":"Bavaria","country":"DE"})";
constexpr const char* kIpapi = R"({"query":"1.2.3.4","region":"BY","country":"Germany",
                                    "countryCode":"AT"})";

TEST_F(Geolocation, AskedInOrderUntilOneAnswersUsably) {
    Serve(kIpstackNoCountry, kIpinfo, kIpapi);
    int raised = 0;
    auto token = CheckIpInfomation::OnCheckIpInfomation.Subscribe([&] { ++raised; });
    CheckIpInfomation* geo = Lookup();
    // The second service answers usably, so the third is never asked.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"/check", "/ipinfo"}));
    EXPECT_EQ(geo->GetInfo_Country(), "DE");
    EXPECT_EQ(raised, 1);
}

TEST_F(Geolocation, WrongFieldsAndGarbageFallThroughToTheNextService) {
    // The first body is valid JSON with a number, an array and an object where texts belong; the
    // second is not JSON at all. Both must count as no answer and not stop the lookup.
    Serve(R"({"ip": 5, "region_code": ["x"], "country_code": {"a": 1}})", "<html>nope", kIpapi);
    CheckIpInfomation* geo = Lookup();
    EXPECT_EQ(Asked(), (std::vector<std::string>{"/check", "/ipinfo", "/json"}));
    EXPECT_EQ(geo->GetInfo_Country(), "AT");
}

TEST_F(Geolocation, AskingAllStillPrefersServiceA) {
    Serve(R"({"ip":"1.2.3.4","region_code":"BY","country_code":"CH"})", kIpinfo, kIpapi);
    CheckIpInfomation* geo = Lookup(true);
    // Only the number of requests is checked here, not their order. The result DE comes from
    // /ipinfo although /check, with CH, is usable as well.
    EXPECT_EQ(Asked().size(), 3u);
    EXPECT_EQ(geo->GetInfo_Country(), "DE");
}

TEST_F(Geolocation, NoAnswerLeavesTheCountryEmptyAndNoKeyMeansServiceBIsSkipped) {
    Serve(kIpstackNoCountry, "{}", "{}");
    // These settings replace the ones made in Serve and leave out ipstackKey, so /check must not
    // appear among the requests.
    UseSettings([this](Sdk::ServiceSettings& s) {
        s.ipstackUrl = server_.Url("/check");
        s.ipinfoUrl = server_.Url("/ipinfo");
        s.ipapiUrl = server_.Url("/json");
    });
    int raised = 0;
    auto token = CheckIpInfomation::OnCheckIpInfomation.Subscribe([&] { ++raised; });
    CheckIpInfomation* geo = Lookup();
    EXPECT_EQ(Asked(), (std::vector<std::string>{"/ipinfo", "/json"}));
    // An empty JSON object carries no country, so both services fail, the country stays empty and
    // the event is not raised.
    EXPECT_EQ(geo->GetInfo_Country(), "");
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace ServicesTest
