// What the window host asks before it sleeps: when the world next needs a frame by itself.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "platform/engine/Component.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace {

class Waiter : public Engine::Component {
  public:
    Engine::Routine WaitSeconds(float seconds) { co_await Engine::WaitForSeconds{seconds}; }
    Engine::Routine WaitFrame() {
        co_await Engine::WaitForEndOfFrame{};
        co_await Engine::WaitForSeconds{0};
    }
};

TEST(IdleWakeTest, IdleWorldSleepsUntilItsNextTimedWaitOrRequest) {
    Engine::FrameDemand::Reset();
    Engine::Runtime runtime(Engine::RuntimeOptions{{}, false, false});
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextWake()));  // nothing to do: sleep

    auto* waiter = Engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    runtime.Step(1.0f / 60);  // its Start
    Engine::FrameDemand::Consume(runtime.realtimeSinceStartup());
    waiter->StartCoroutine(waiter->WaitSeconds(2.0f));
    EXPECT_NEAR(runtime.SecondsUntilNextWake(), 2.0, 0.02);
    Engine::Time::SetTimeScale(0.5f);  // scaled waits take longer in real time
    EXPECT_NEAR(runtime.SecondsUntilNextWake(), 4.0, 0.05);
    Engine::Time::SetTimeScale(0.0f);  // paused: never by itself
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextWake()));
    Engine::Time::SetTimeScale(1.0f);

    Engine::Object::Destroy(waiter->gameObject(), 1.0f);  // a timed destroy wakes sooner
    EXPECT_NEAR(runtime.SecondsUntilNextWake(), 1.0, 0.02);

    Engine::FrameDemand::RequestFrameIn(0.25);
    EXPECT_NEAR(runtime.SecondsUntilNextWake(), 0.25, 0.02);
    Engine::FrameDemand::RequestFrame();
    EXPECT_EQ(runtime.SecondsUntilNextWake(), 0.0);
    runtime.Step(1.0f / 60);
    Engine::FrameDemand::Consume(runtime.realtimeSinceStartup());
    EXPECT_GT(runtime.SecondsUntilNextWake(), 0.5);  // requests last one frame

    Engine::MainThread::Post([] {});  // work from another thread wakes at once
    EXPECT_EQ(runtime.SecondsUntilNextWake(), 0.0);
    runtime.Step(1.0f / 60);

    auto* framer = Engine::GameObject::Create("Framer")->AddComponent<Waiter>();
    runtime.Step(1.0f / 60);
    framer->StartCoroutine(framer->WaitFrame());
    EXPECT_EQ(runtime.SecondsUntilNextWake(), 0.0);
    Engine::FrameDemand::Reset();
}

class Late : public Engine::Component {
  public:
    bool started = false;

  protected:
    void Start() override { started = true; }
};

TEST(IdleWakeTest, ComponentWaitingForItsStartWakesTheWorld) {
    Engine::FrameDemand::Reset();
    Engine::Runtime runtime(Engine::RuntimeOptions{{}, false, false});
    runtime.Step(1.0f / 60);
    // Added between frames (a scene built at the end of a frame): nothing else is pending.
    auto* late = Engine::GameObject::Create("Late")->AddComponent<Late>();
    EXPECT_EQ(runtime.SecondsUntilNextWake(), 0.0);
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(late->started);
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextWake()));
}

class TaskWaiter : public Engine::Component {
  public:
    bool resumed = false;
    Engine::Routine Await(Engine::Task<int> task) {
        (void)co_await task;
        resumed = true;
    }
};

TEST(IdleWakeTest, UnfinishedTaskSleepsAndItsCompletionWakesTheHost) {
    Engine::FrameDemand::Reset();
    Engine::Runtime runtime(Engine::RuntimeOptions{{}, false, false});
    std::atomic<int> wakes{0};
    Engine::MainThread::SetWakeHandler([&] { ++wakes; });
    Engine::TaskCompletionSource<int> source;
    auto* waiter = Engine::GameObject::Create("Waiter")->AddComponent<TaskWaiter>();
    runtime.Step(1.0f / 60);
    waiter->StartCoroutine(waiter->Await(source.task()));
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(std::isinf(runtime.SecondsUntilNextWake()));  // no spinning while it runs

    std::thread([&] { source.SetResult(7); }).join();
    EXPECT_GE(wakes.load(), 1);
    EXPECT_EQ(runtime.SecondsUntilNextWake(), 0.0);
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(waiter->resumed);

    Engine::MainThread::Post([] {});  // a post from any thread wakes too
    EXPECT_GE(wakes.load(), 2);
    runtime.Step(1.0f / 60);
    Engine::MainThread::SetWakeHandler({});
}

}  // namespace
