/*
 * Follows analytics events from the log call to the local events.jsonl, the upload address and the
 * captured log, and checks how log messages become tracking reports. Events sent through
 * GameAnalyticsManager depend on the cloud's start, so those tests start it and step frames until
 * it is up or has failed. The upload tests call Sdk::CloudAnalytics directly and turn collection
 * on themselves. Where delivery is deferred, StepUntil drives the frames before results are read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
#include "services/Analytics/DeepTracking/DeepTrackingManager.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "services/Cloud/CloudServicesManager.h"
#include "services/ServicesFixture.h"
#include "support/LoopbackServer.h"

namespace ServicesTest {
namespace {

using MyManager::GameAnalytics::GameAnalyticsManager;
using MyManager::Plugin::Cloud::CloudAnalyticsController;
using MyManager::Plugin::Cloud::CloudServicesManager;

class Analytics : public ServicesFixture {
  protected:
    // LateStart is called by hand here. The start may still be running on return, so a test that
    // needs its outcome has to step frames.
    CloudServicesManager* StartCloud() {
        auto* cloud = Add<CloudServicesManager>("CloudServicesManager");
        cloud->LateStart();
        return cloud;
    }
    // A missing file reads as empty text and gives no values. Only text that ends in a newline is
    // parsed, so an unfinished last line is left out instead of reaching the parser.
    std::vector<Engine::Json::Value> EventLines() {
        std::vector<Engine::Json::Value> lines;
        const std::string text = Engine::ReadWholeFile(folder_ / "events.jsonl").value_or("");
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            lines.push_back(Engine::Json::Value::parse(text.substr(start, end - start)));
        }
        return lines;
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& line : EventLines()) {
            names.push_back(line["name"]);
        }
        return names;
    }
};

TEST_F(Analytics, EarlyEventsWaitForTheCloudAndParameterEventsNeedItUp) {
    StartCloud();
    GameAnalyticsManager::LogEvent("level_0_001");
    GameAnalyticsManager::LogEvent("coins", "amount", 5);  // the cloud is not up: dropped
    ASSERT_TRUE(StepUntil([] { return CloudServicesManager::IsInitialized(); }));
    GameAnalyticsManager::LogEvent("coins", "amount", std::int64_t{7});
    GameAnalyticsManager::LogEvent("ignored", nullptr);
    ASSERT_TRUE(StepUntil([this] { return EventLines().size() >= 2; }));
    // Ninety more frames give a third line time to turn up, so the exact count also proves that
    // the early amount of 5 and the nullptr call left nothing behind.
    Step(90);
    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 2u);
    // File order is not call order: the parameter event logged once the cloud was up comes before
    // the plain event that had been waiting.
    EXPECT_EQ(lines[0]["name"], "coins");
    EXPECT_EQ(lines[0]["parameters"]["amount"], 7);
    EXPECT_EQ(lines[1]["name"], "level_0_001");
    EXPECT_EQ(lines[1]["kind"], "event");
    EXPECT_TRUE(lines[1]["parameters"].empty());
    EXPECT_TRUE(lines[1]["time"].get<std::string>().ends_with("Z"));
}

TEST_F(Analytics, AFailedCloudStartDropsWhatWaitedAndTestModeCountsNothing) {
    // The outcome applies to the next start, so it has to be scripted before StartCloud.
    Sdk::CloudApp::ScriptNextOutcome("failed");
    StartCloud();
    GameAnalyticsManager::LogEvent("lost");
    ASSERT_TRUE(StepUntil([] { return !CloudServicesManager::IsInitializing(); }));
    EXPECT_FALSE(CloudServicesManager::IsInitialized());
    Step(150);
    EXPECT_EQ(CloudAnalyticsController::WaitingCount(), 0u);
    EXPECT_TRUE(EventLines().empty());

    Restart();
    auto* game = Add<MyManager::GameManager>("GameManager");
    // Both flags are set before the cloud starts. The cloud still comes up, but collection ends up
    // disabled and the waiting event never reaches the file.
    game->_isTestMode = true;
    game->_usedGameLoader = false;
    StartCloud();
    GameAnalyticsManager::LogEvent("not_counted");
    ASSERT_TRUE(StepUntil([] { return CloudServicesManager::IsInitialized(); }));
    Step(150);
    EXPECT_FALSE(Sdk::CloudAnalytics::analyticsCollectionEnabled());
    EXPECT_TRUE(EventLines().empty());
}

TEST_F(Analytics, WhileTheCloudNeverStartsTheWaitingItemsStayBounded) {
    // The slow outcome keeps the start pending, so all 600 events go to the waiting list and push
    // it to its limit.
    Sdk::CloudApp::ScriptNextOutcome("slow", 3600);
    StartCloud();
    for (int i = 0; i < 600; ++i) {
        GameAnalyticsManager::LogEvent("level_0_" + std::to_string(i));
    }
    EXPECT_EQ(CloudAnalyticsController::WaitingCount(), CloudAnalyticsController::kMaxWaiting);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "the oldest waiting item was dropped"));
    EXPECT_LE(log_.MessagesOf(Engine::LogType::Warning).size(), 5u) << "not one line per event";
}

// Delivered lines go to the upload address in batches; a failed post is retried and nothing
// is sent twice or lost.
TEST_F(Analytics, BatchesAreUploadedAndAFailedPostIsRetried) {
    TestSupport::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> received;
    std::atomic<int> posts{0};
    server.server().Post("/collect", [&](const httplib::Request& req, httplib::Response& res) {
        // The first post is refused and nothing of it is recorded, so its events can only appear
        // in received if they are sent again.
        if (posts++ == 0) {
            res.status = 500;
            return;
        }
        // The handler runs on a server thread while the test reads received between frames, so
        // both sides take the mutex.
        std::lock_guard lock(mutex);
        std::size_t start = 0;
        for (std::size_t end; (end = req.body.find('\n', start)) != std::string::npos;
             start = end + 1) {
            received.push_back(
                Engine::Json::Value::parse(req.body.substr(start, end - start))["name"]);
        }
    });
    server.Start();
    UseSettings([&](Sdk::ServiceSettings& s) { s.analyticsUploadUrl = server.Url("/collect"); });
    // No cloud manager runs in this test, so collection is switched on directly.
    Sdk::CloudAnalytics::SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < 60; ++i) {
        Sdk::CloudAnalytics::LogEvent("e" + std::to_string(i), {});
    }
    ASSERT_TRUE(StepUntil([&] {
        std::lock_guard lock(mutex);
        // Both halves matter: the server may have stored the last batch before the client has seen
        // the answer and cleared its queue.
        return received.size() >= 60 && Sdk::CloudAnalytics::PendingUploads() == 0;
    }));
    std::lock_guard lock(mutex);
    ASSERT_EQ(received.size(), 60u);
    EXPECT_EQ(received.front(), "e0");
    EXPECT_EQ(received.back(), "e59");
    EXPECT_GE(posts.load(), 3) << "a failed post, then two batches";
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "analytics upload failed, retrying"));
    EXPECT_EQ(EventLines().size(), 60u) << "the local file keeps every line too";
}

TEST_F(Analytics, AnUnreachableUploadAddressKeepsABoundedQueue) {
    UseSettings([](Sdk::ServiceSettings& s) {
        s.analyticsUploadUrl = "http://127.0.0.1:" + std::to_string(TestSupport::RefusedPort());
    });
    Sdk::CloudAnalytics::SetAnalyticsCollectionEnabled(true);
    // The loop steps no frames, so the queue only grows: 150 events past the limit must leave it
    // exactly full, with 150 counted as dropped.
    const std::size_t total = Sdk::CloudAnalytics::kMaxPendingUploads + 150;
    for (std::size_t i = 0; i < total; ++i) {
        Sdk::CloudAnalytics::LogEvent("e", {});
    }
    EXPECT_EQ(Sdk::CloudAnalytics::PendingUploads(), Sdk::CloudAnalytics::kMaxPendingUploads);
    EXPECT_EQ(Sdk::CloudAnalytics::DroppedUploads(), 150u);
    ASSERT_TRUE(StepUntil(
        [this] { return log_.Contains(Engine::LogType::Warning, "150 oldest events dropped"); }));
}

TEST_F(Analytics, ATornLastLineIsCutBeforeTheNextOne) {
    // The second record stops in mid-string with no newline. If the next event were simply
    // appended, it would join the fragment into one line that does not parse, and EventNames would
    // fail on it.
    Engine::WriteFileAtomically(folder_ / "events.jsonl", "{\"name\":\"whole\"}\n{\"name\":\"to");
    Sdk::CloudAnalytics::SetAnalyticsCollectionEnabled(true);
    Sdk::CloudAnalytics::LogEvent("next", {});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"whole", "next"}));
}

class DeepTracking : public ServicesFixture {};

TEST_F(DeepTracking, CapturesTheChosenKindsAndHandlesWorkerMessagesNextFrame) {
    using namespace MyManager::GameAnalytics::DeepTracking;
    auto* tracker = Add<DeepTrackingManager>("DeepTrackingManager");
    // The kinds are bit flags joined into a mask. Warning is not in it, so of the two messages
    // below only the exception becomes a report.
    tracker->_logType = LogFilterType::Error | LogFilterType::Exception;
    Engine::Debug::LogWarning("just a warning");
    Engine::Debug::LogException(std::runtime_error("boom"));
    Step();
    ASSERT_EQ(tracker->HandledReports().size(), 1u);
    const auto main = Engine::Json::Value::parse(tracker->HandledReports()[0]);
    EXPECT_NE(main["_condition"].get<std::string>().find("boom"), std::string::npos);
    EXPECT_TRUE(main["_mainThreadStackTrace"].get<std::string>().starts_with("Main Thread\n"));
    EXPECT_EQ(main["_otherThreadStackTrace"], "");

    // The join guarantees that the message has been logged before the count is read, so a count
    // still at one shows that handling waits for the next Step.
    std::thread([] { Engine::Debug::LogError("from a worker"); }).join();
    EXPECT_EQ(tracker->HandledReports().size(), 1u) << "stacked until the frame";
    Step();
    ASSERT_EQ(tracker->HandledReports().size(), 2u);
    const auto worker = Engine::Json::Value::parse(tracker->HandledReports()[1]);
    EXPECT_EQ(worker["_condition"], "from a worker");
    EXPECT_TRUE(worker["_otherThreadStackTrace"].get<std::string>().starts_with("Other Thread: "));
}

}  // namespace
}  // namespace ServicesTest
