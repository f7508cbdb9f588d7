/*
 * Boots the whole game from the startup scene and counts the frames until gameplay is initialized.
 * One test compares an ordinary start with one whose service addresses hang, then plays on and
 * examines the log. The other reads back the remote data file that a start in a fresh folder
 * leaves, and requires a log without errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "persistence/SaveFileCodec.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
#include "scenes/StartupScene.h"
#include "services/ServicesFixture.h"
#include "support/LoopbackServer.h"

namespace ServicesTest {
namespace {

// The whole game started as the player starts it, with the network in different states.
class GameStart : public ServicesFixture {
  protected:
    // Frames until the gameplay has started (the first level can be played).
    int FramesToGameplay() {
        Scenes::RegisterScenes({});
        Engine::SceneManager::LoadScene(Scenes::kStartupSceneIndex);
        int frames = 0;
        // The cap ends a start that never finishes. A return of 600 therefore means failure, which
        // is why callers assert a smaller number.
        while (!MyManager::GameManager::IsGameplayInitialized() && frames < 600) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(GameStart, HostsThatNeverAnswerDoNotSlowTheStartAndAreLoggedOnce) {
    // This start comes before the hanging addresses are set and serves as the baseline, so the
    // later limit is relative: a baseline of 40 frames would allow 43.
    const int offline = FramesToGameplay();
    ASSERT_LT(offline, 600);

    TestSupport::BlackHole hole;
    UseSettings([&](Sdk::ServiceSettings& s) {
        s.internetHosts = {hole.Address()};
        s.timeUrl = hole.Url("/");
        s.ipstackUrl = hole.Url("/check");
        s.ipstackKey = "0123456789abcdef0123456789abcdef";
        s.ipinfoUrl = hole.Url("/");
        s.ipapiUrl = hole.Url("/json");
        s.remoteConfigUrl = hole.Url("/config");
        s.remoteConfigTimeoutSeconds = 1.0;
        s.analyticsUploadUrl = hole.Url("/collect");
    });
    Restart();
    const int hanging = FramesToGameplay();
    EXPECT_LE(hanging, offline + 3);

    // Several seconds of play while every request times out: each failure is said once.
    log_.Clear();
    // The condition is never true, so this steps for the full 3.5 seconds, long enough for the
    // one-second remote config time-out to pass.
    StepUntil([] { return false; }, std::chrono::milliseconds(3500));
    // Warnings are counted by their exact text, so a repeated message shows up as a count above
    // one.
    std::map<std::string, int> warnings;
    for (const auto& line : log_.MessagesOf(Engine::LogType::Warning)) {
        ++warnings[line];
    }
    for (const auto& [line, count] : warnings) {
        EXPECT_EQ(count, 1) << line;
    }
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "network time:"));
    // Only the first half of the key is searched for, so a log line showing a shortened key fails
    // too.
    for (const auto& line : log_.Messages()) {
        EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << "a key in the log: " << line;
    }
}

TEST_F(GameStart, AFreshFolderGetsTheRemoteRecordAndNoServiceManagerIsSkipped) {
    ASSERT_LT(FramesToGameplay(), 600);
    const auto bytes = Engine::ReadWholeFile(folder_ / "GameRemoteData.bin");
    ASSERT_TRUE(bytes.has_value());
    std::string error;
    const auto text = MyManager::GameCore::SaveFileCodec::Read(
        *bytes, MyManager::GameCore::SaveFileCodec::Payload::PlainText, error);
    ASSERT_TRUE(text.has_value()) << error;
    EXPECT_EQ(Engine::Json::Value::parse(*text)["adsOffline_inter_show_time"], 60);

    const std::vector<std::string> ours = {
        "GameRemoteDataManager",     "GameRemoteManager",  "CloudServicesManager",
        "NotificationManager",       "SocialLoginManager", "AuthenticateManager",
        "InventoryResourcesManager", "ProfileManager",     "InventoryManager"};
    // None of them stops or is skipped in the start.
    for (const auto& line : log_.MessagesOf(Engine::LogType::Error)) {
        for (const auto& name : ours) {
            EXPECT_EQ(line.find(name), std::string::npos) << line;
        }
    }
    // Stricter than the loop above, which names the manager at fault: here an error from any
    // source fails the test.
    EXPECT_TRUE(log_.MessagesOf(Engine::LogType::Error).empty());
}

}  // namespace
}  // namespace ServicesTest
