/*
 * Lets the headless host run a runtime for a set time, until a condition holds and until a
 * component quits, checking the frame counts that build up from one run to the next.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"

namespace {

class QuitAfter : public Engine::Component {
  public:
    explicit QuitAfter(int frames) : frames_(frames) {}
    int updates = 0;

  protected:
    void Update() override {
        // Testing for equality makes the quit happen once, on exactly the chosen update.
        if (++updates == frames_) {
            Engine::Application::Quit();
        }
    }

  private:
    int frames_;
};

TEST(HeadlessHostTest, RunsFixedStepsUntilAConditionOrAQuit) {
    Engine::RuntimeOptions options;
    options.loadPreferences = false;
    Engine::Runtime runtime(options);
    Engine::HeadlessHost host(runtime);

    // One second is 60 frames, so the host steps by a sixtieth.
    EXPECT_EQ(host.RunSeconds(1.0f), 60);
    EXPECT_NEAR(Engine::Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 1.0f, 1e-4f);

    // Frame 75 comes 15 frames after the first 60. The condition that is never met then spends its
    // whole allowance of five, which brings the count to 80.
    EXPECT_TRUE(host.RunUntil([] { return Engine::Time::frameCount() == 75; }, 100));
    EXPECT_FALSE(host.RunUntil([] { return false; }, 5));
    EXPECT_EQ(runtime.frameCount(), 80);

    int lastSeen = 0;
    host.SetAfterFrame([&](int64_t frame) { lastSeen = static_cast<int>(frame); });
    auto* quitter = Engine::GameObject::Create("Quitter")->AddComponent<QuitAfter>(3);
    EXPECT_TRUE(host.RunUntilQuit(1000));
    EXPECT_EQ(quitter->updates, 3);
    // The quit comes in the third update, so the last frame reported is 80 + 3 = 83, far short of
    // the limit of 1000.
    EXPECT_EQ(lastSeen, 83);
    EXPECT_EQ(host.RunFrames(10), 0);  // a quit runtime runs no more frames
}

}  // namespace
