/*
 * Drives scene switching through a live runtime, one frame at a time, and judges the result by the
 * order of the lines that Probe components write to a shared journal. The fixture registers two
 * scenes as builder lambdas, so their objects come into being only when a requested load is
 * carried out by a later Step. Take empties the journal as it reads it, which means an expectation
 * covers just the frames stepped since the last Take. Scenes are registered through static calls,
 * so TearDown clears them before the next test registers its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/engine/SceneManager.h"

namespace {

using EngineTest::kFrame;
using EngineTest::Probe;
using ::testing::ElementsAre;

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::SceneManager::AddScene(0, "Loading", [this] {
            Engine::GameObject* manager = Engine::GameObject::Create("GameManager");
            Probe* probe = manager->AddComponent<Probe>(journal_, "manager");
            // The hook is set after AddComponent has returned and still takes effect, because
            // Awake waits until the builder has finished. It is what carries the manager over into
            // the next scene.
            probe->onAwake = [manager] { Engine::Object::DontDestroyOnLoad(manager); };
            Engine::GameObject::Create("LoadingPanel")->AddComponent<Probe>(journal_, "loading");
        });
        Engine::SceneManager::AddScene(1, "Main", [this] {
            Engine::GameObject::Create("Home")->AddComponent<Probe>(journal_, "home");
        });
    }
    void TearDown() override { Engine::SceneManager::ClearScenes(); }
    // Swaps in an empty journal but keeps the shared object itself, so probes that hold the
    // pointer go on writing to the same place.
    std::vector<std::string> Take() { return std::exchange(*journal_, {}); }

    Engine::Runtime runtime_;
    std::shared_ptr<Probe::Journal> journal_ = std::make_shared<Probe::Journal>();
};

TEST_F(SceneTest, SwitchHappensAtTheEndOfTheFrameAndKeepsOnlyPersistentObjects) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Loading"));
    // The request is only noted at this point; with no frame run there is still no active scene.
    EXPECT_FALSE(Engine::SceneManager::GetActiveScene().IsValid());
    runtime_.Step(kFrame);
    // The whole scene exists before anything in it wakes.
    EXPECT_THAT(Take(), ElementsAre("manager.Awake", "manager.OnEnable", "loading.Awake",
                                    "loading.OnEnable"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Loading");
    // Start and the first updates fall in this frame. They are thrown away so that the next list
    // begins with the switch.
    runtime_.Step(kFrame);
    Take();

    ASSERT_TRUE(Engine::SceneManager::LoadScene(1));
    runtime_.Step(kFrame);
    // The outgoing scene still gets its full Update and LateUpdate in the frame of the switch. It
    // is then disabled and destroyed before the new scene wakes, and the manager is missing from
    // that teardown.
    EXPECT_THAT(Take(), ElementsAre("manager.Update", "loading.Update", "manager.LateUpdate",
                                    "loading.LateUpdate", "loading.OnDisable", "loading.OnDestroy",
                                    "home.Awake", "home.OnEnable"));
    EXPECT_NE(Engine::GameObject::Find("GameManager"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("LoadingPanel"), nullptr);
    runtime_.Step(kFrame);
    // Start comes one frame after Awake, ahead of all updates. The manager has had its Start and
    // does not get another.
    EXPECT_THAT(Take(), ElementsAre("home.Start", "manager.Update", "home.Update",
                                    "manager.LateUpdate", "home.LateUpdate"));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Engine::SceneManager::LoadScene(0);
    runtime_.Step(kFrame);
    auto operation = Engine::SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(operation);
    operation->SetAllowSceneActivation(false);
    int completed = 0;
    Engine::Subscription done = operation->completed().Subscribe([&] { ++completed; });

    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        runtime_.Step(kFrame);
        progress.push_back(operation->progress());
    }
    // Progress rises by 0.3 a frame, 0.3 then 0.6 then 0.9, and stays there while activation is
    // refused. The old scene remains active meanwhile.
    EXPECT_THAT(progress, ElementsAre(::testing::FloatNear(0.3f, 1e-5f),
                                      ::testing::FloatNear(0.6f, 1e-5f), 0.9f, 0.9f, 0.9f));
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 0);

    operation->SetAllowSceneActivation(true);
    // One frame is enough to finish once activation is allowed, and the completion event fires
    // exactly once.
    runtime_.Step(kFrame);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Main");
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
    EngineTest::LogCapture log;
    EXPECT_FALSE(Engine::SceneManager::LoadScene(7));
    EXPECT_FALSE(Engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(Engine::SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "build index 7"));
}

}  // namespace
