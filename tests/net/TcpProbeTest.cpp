/*
 * Checks the TCP probe against loopback hosts that listen, refuse or stay silent, and the parser
 * for HTTP dates against good and bad text. A probe is started once and then polled until it
 * leaves Pending or the test's time limit runs out. Addresses that cannot be used fail in Start
 * itself and need no polling.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/net/HttpDate.h"
#include "platform/net/TcpProbe.h"
#include "support/LoopbackServer.h"

namespace {

using Net::TcpProbe;

// Expects a probe that has been started. When the limit passes it returns Pending and reports no
// failure, so a test can also assert that nothing happened.
TcpProbe::State PollUntilSettled(TcpProbe& probe, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (probe.Poll() == TcpProbe::State::Pending && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return probe.state();
}

TEST(TcpProbeTest, AListeningHostAnswersAndAClosedPortFails) {
    TestSupport::BlackHole listening;
    TcpProbe probe;
    probe.Start(listening.Address());
    EXPECT_EQ(PollUntilSettled(probe, std::chrono::seconds(2)), TcpProbe::State::Answered);
    EXPECT_GE(probe.ElapsedMs(), 0);

    TcpProbe refused;
    refused.Start("127.0.0.1:" + std::to_string(TestSupport::RefusedPort()));
    EXPECT_EQ(PollUntilSettled(refused, std::chrono::seconds(2)), TcpProbe::State::Failed);
    EXPECT_FALSE(refused.error().empty());
}

TEST(TcpProbeTest, OnlyNumericAddressesAreProbed) {
    // In order: a host name, a port that is not a number, a port above 65535 and an empty text.
    for (const char* address : {"example.invalid", "127.0.0.1:notaport", "127.0.0.1:70000", ""}) {
        TcpProbe probe;
        EXPECT_EQ(probe.Start(address), TcpProbe::State::Failed) << address;
        EXPECT_FALSE(probe.error().empty()) << address;
    }
}

TEST(HttpDateTest, ReadsTheStandardFormOnly) {
    using namespace std::chrono;
    // sys_days counts in UTC, which matches the GMT of the text.
    const auto expected = sys_days{1994y / November / 15} + 8h + 12min + 31s;
    EXPECT_EQ(Net::ParseHttpDate("Tue, 15 Nov 1994 08:12:31 GMT"), expected);
    // Most entries differ from the good date in one part, such as the zone, a day that February
    // lacks, or hour 25. The one with the dashes is a complete date in an older form, and is
    // refused too.
    for (const char* bad :
         {"", "Tue, 15 Nov 1994 08:12:31 UTC", "Tue, 31 Feb 1994 08:12:31 GMT",
          "Xyz, 15 Nov 1994 08:12:31 GMT", "Tue, 15 Foo 1994 08:12:31 GMT",
          "Tue, 15 Nov 1994 25:12:31 GMT", "Tuesday, 15-Nov-94 08:12:31 GMT", "garbage"}) {
        EXPECT_FALSE(Net::ParseHttpDate(bad).has_value()) << bad;
    }
}

}  // namespace

namespace {

TEST(TcpProbeTest, AHostThatNeverAnswersStaysPending) {
    TestSupport::SilentHost silent;
    Net::TcpProbe probe;
    probe.Start(silent.Address());
    // The probe must not give up by itself within these 300 ms; the elapsed time below is allowed
    // to fall 50 ms short of them.
    EXPECT_EQ(PollUntilSettled(probe, std::chrono::milliseconds(300)),
              Net::TcpProbe::State::Pending);
    EXPECT_GE(probe.ElapsedMs(), 250);
}

}  // namespace
