/*
 * Sends real requests through Net::HttpClient to a server on the loopback address and checks how
 * each one ends. The fixture registers its routes and starts a fresh server for every test. A test
 * builds a request, hands it to Send, which returns a call object at once, and passes that to
 * Await, which waits for the response. Two of the tests use a route that does not answer until the
 * server stops, so only the client's timeout or a cancel can end them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using TestSupport::LoopbackServer;
using TestSupport::WaitFor;

// Polls the call until it is done or the limit passes. On a late answer it records a failure and
// returns an empty response, so the result of an unfinished call is not read. It uses EXPECT
// because the ASSERT macros cannot be used in a function that returns a value.
Net::HttpResponse Await(const Net::HttpCall& call,
                        std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    EXPECT_TRUE(WaitFor([&] { return call.IsDone(); }, limit)) << "no answer in time";
    return call.IsDone() ? call.task().Result() : Net::HttpResponse{};
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& s = server_.server();
        s.Get("/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
            res.set_content("hello", "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Header and body come back joined by a colon, so one comparison in the test proves
            // that both arrived.
            res.set_content(req.get_header_value("X-Game") + ":" + req.body, "text/plain");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        // The route redirects to itself, so a client that follows redirects gets out only through
        // a limit of its own.
        s.Get("/loop",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        s.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // The body is 3 MiB, three times the 1 MiB limit that the test sets for this route.
            res.set_content(std::string(3 * 1024 * 1024, 'x'), "text/plain");
        });
        s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the handler until the server stops, so the "late" body cannot arrive while a
            // test is still waiting.
            server_.HangUntilStopped();
            res.set_content("late", "text/plain");
        });
        server_.Start();
    }

    LoopbackServer server_;
};

TEST_F(HttpClientTest, GetReturnsBodyStatusAndHeaders) {
    const Net::HttpResponse response =
        Await(Net::HttpClient::Send(Net::HttpRequest::Get(server_.Url("/time"), 5.0)));
    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    // The server sent "Date" and the test asks for "date": header lookup must ignore case.
    EXPECT_EQ(response.Header("date").value_or(""), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_FALSE(response.Header("X-Missing").has_value());
}

TEST_F(HttpClientTest, PostSendsHeadersAndBody) {
    Net::HttpRequest request;
    request.method = "POST";
    request.url = server_.Url("/echo");
    request.headers = {{"X-Game", "lotrix"}, {"Content-Type", "application/json"}};
    request.body = R"({"a":1})";
    const Net::HttpResponse response = Await(Net::HttpClient::Send(request));
    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(response.body, R"(lotrix:{"a":1})");
}

// Every bad outcome ends as a response with an error in words, never as a hang or a throw.
TEST_F(HttpClientTest, BadOutcomesEndWithAnError) {
    struct Case {
        const char* name;
        std::string url;
        std::size_t maxBody;
        // A fragment to look for in the error, not the whole message.
        std::string expected;
    };
    // The refused and non-HTTP cases expect the error to name the address that was asked for. The
    // size case expects the limit in bytes, 1024 * 1024 = 1048576.
    const std::vector<Case> cases = {
        {"server error", server_.Url("/fail"), 1024, "HTTP 500"},
        {"refused", "http://127.0.0.1:" + std::to_string(TestSupport::RefusedPort()) + "/", 1024,
         "127.0.0.1"},
        {"redirect loop", server_.Url("/loop"), 1024, "redirect"},
        {"body too large", server_.Url("/huge"), 1024 * 1024, "larger than 1048576 bytes"},
        {"not http", "file:///etc/passwd", 1024, "file:///etc/passwd"},
    };
    for (const Case& c : cases) {
        Net::HttpRequest request = Net::HttpRequest::Get(c.url, 5.0);
        request.maxBodyBytes = c.maxBody;
        const Net::HttpResponse response = Await(Net::HttpClient::Send(request));
        EXPECT_FALSE(response.IsSuccess()) << c.name;
        EXPECT_NE(response.error.find(c.expected), std::string::npos)
            << c.name << ": " << response.error;
    }
}

TEST_F(HttpClientTest, AHangingHostTimesOutWithoutHoldingTheCaller) {
    // Taken before Send, so the same start serves two checks: that Send itself returns within 100
    // ms, and that the timeout did not strike much too early.
    const auto before = std::chrono::steady_clock::now();
    const Net::HttpCall call =
        Net::HttpClient::Send(Net::HttpRequest::Get(server_.Url("/hang"), 0.3));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
    const Net::HttpResponse response = Await(call, std::chrono::seconds(3));
    EXPECT_FALSE(response.IsSuccess());
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(response.error.find("imed out"), std::string::npos) << response.error;
    // The timeout is 0.3 s; the bound of 250 ms leaves 50 ms for timer inaccuracy.
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(250));
}

TEST_F(HttpClientTest, CancelEndsARequestEarly) {
    const Net::HttpCall call =
        Net::HttpClient::Send(Net::HttpRequest::Get(server_.Url("/hang"), 30));
    // Gives the request time to get under way, so that the cancel meets a running request.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    call.Cancel();
    // The limit of 3 s is far below the request's own 30 s timeout, so an answer in time can only
    // come from the cancel.
    const Net::HttpResponse response = Await(call, std::chrono::seconds(3));
    EXPECT_TRUE(response.cancelled);
    EXPECT_FALSE(response.IsSuccess());
}

}  // namespace
