/*
 * Runs coroutines on a runtime that the tests step by hand. Frame callbacks, routines and the draw
 * hook all append lines to one journal, so comparing it checks their order within a frame. The
 * fixture creates the runner, steps one frame and clears the journal, and taking the journal
 * empties it, so each expectation covers only what happened since the last one. The later tests
 * finish work on other threads or through tasks and check that the results come back on the main
 * thread during a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "Probe.h"
#include "platform/engine/Engine.h"

namespace {

using EngineTest::kFrame;
using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

// Notes its frame callbacks and runs the routines the tests give it.
class Runner : public Engine::Component {
  public:
    explicit Runner(Journal* journal) : journal_(journal) {}

    Engine::Routine IEFrames() {
        Note("begin");
        co_await Engine::WaitForFrame{};
        Note("after frame");
        co_await Engine::WaitForEndOfFrame{};
        Note("end of frame");
        // This wait begins during the end-of-frame phase itself, so it must hold until the next
        // frame's phase and not resume again in the current one.
        co_await Engine::WaitForEndOfFrame{};
        Note("end of next frame");
    }
    Engine::Routine IEInner(bool fail) {
        Note("inner begin");
        co_await Engine::WaitForFrame{};
        if (fail) {
            // Thrown after a wait, so the error comes from a resumed inner routine and not from
            // the call that started it.
            throw std::runtime_error("inner failed");
        }
        Note("inner end");
    }
    Engine::Routine IEOuter(bool fail) {
        Note("outer begin");
        try {
            // The outer routine goes on in the same frame in which the inner one ends, before
            // LateUpdate, whether the inner one returned or threw.
            co_await IEInner(fail);
            Note("outer after inner");
        } catch (const std::runtime_error& e) {
            Note(std::string("outer caught ") + e.what());
        }
    }
    // A local whose destructor notes when the routine's frame goes away.
    struct Guard {
        Journal* journal;
        // Runs when the routine's frame is destroyed, also while it is suspended. The endless loop
        // below has no normal way out, so this line in the journal proves that stopping the
        // routine freed its frame.
        ~Guard() { journal->push_back("guard gone"); }
    };
    Engine::Routine IEForever() {
        Guard guard{journal_};
        for (;;) {
            co_await Engine::WaitForFrame{};
            Note("tick");
        }
    }
    Engine::Routine IESeconds(float seconds, bool realtime) {
        if (realtime) {
            co_await Engine::WaitForSecondsRealtime{seconds};
        } else {
            co_await Engine::WaitForSeconds{seconds};
        }
        // Notes the frame number so the test can compare it with start plus the expected count.
        Note("waited at frame " + std::to_string(Engine::Time::frameCount()));
    }
    // Takes a pointer because a coroutine copies its parameters: a plain bool would stay at its
    // value from the start. The flag must outlive the routine.
    Engine::Routine IEUntil(const bool* flag) {
        co_await Engine::WaitUntil{[flag] { return *flag; }};
        Note("until");
        co_await Engine::WaitWhile{[flag] { return *flag; }};
        Note("while");
    }
    Engine::Routine IEAwait(Engine::Task<int> task) {
        try {
            const int value = co_await task;
            Note("value " + std::to_string(value));
        } catch (const std::exception& e) {
            Note(std::string("error ") + e.what());
        }
        // Placed after the try block, so it is recorded for a value and for an error alike.
        mainThreadResumed = Engine::MainThread::IsCurrent();
    }

    // Also tells the polling test that the awaiting routine has finished.
    bool mainThreadResumed = false;

  protected:
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

  private:
    void Note(const std::string& what) { journal_->push_back(what); }
    Journal* journal_;
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        go_ = Engine::GameObject::Create("Runner");
        runner_ = go_->AddComponent<Runner>(&journal_);
        runtime_.SetDrawHook([this] { journal_.push_back("draw"); });
        // Gets the runner's first frame over with, so its lines do not mix with those a test
        // expects.
        runtime_.Step(kFrame);
        journal_.clear();
    }
    Journal Take() { return std::exchange(journal_, {}); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            runtime_.Step(kFrame);
        }
    }

    Engine::Runtime runtime_;
    Journal journal_;
    Engine::GameObject* go_ = nullptr;
    Runner* runner_ = nullptr;
};

TEST_F(RoutineTest, FrameWaitsResumeAfterUpdateAndEndOfFrameAfterDrawing) {
    runner_->StartCoroutine(runner_->IEFrames());
    EXPECT_THAT(Take(), ElementsAre("begin"));  // runs to its first wait at once
    Steps(2);
    EXPECT_THAT(Take(), ElementsAre("Update", "after frame", "LateUpdate", "draw", "end of frame",
                                    "Update", "LateUpdate", "draw", "end of next frame"));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndAndItsErrorReachesTheOuterOne) {
    runner_->StartCoroutine(runner_->IEOuter(false));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("outer begin", "inner begin", "Update", "inner end",
                                    "outer after inner", "LateUpdate", "draw"));
    runner_->StartCoroutine(runner_->IEOuter(true));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("outer begin", "inner begin", "Update",
                                    "outer caught inner failed", "LateUpdate", "draw"));
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndRealtimeWaitsDoNot) {
    runtime_.SetDrawHook(nullptr);
    // At scale 1 each frame adds 1/60 s of game time, so 0.5 s takes 30 frames. At scale 0.5 it
    // adds half as much and takes 60. Realtime waits take 30 frames at scale 0 and at scale 2.
    struct Case {
        float timeScale;
        bool realtime;
        int expectedFrames;  // frames after the start until it resumes (0.5 s at 60 fps = 30)
    };
    for (const Case& c : {Case{1.0f, false, 30}, Case{0.5f, false, 60}, Case{0.0f, true, 30},
                          Case{2.0f, true, 30}}) {
        Engine::Time::SetTimeScale(c.timeScale);
        const int start = Engine::Time::frameCount();
        runner_->StartCoroutine(runner_->IESeconds(0.5f, c.realtime));
        // Without the draw hook each frame writes two lines, Update and LateUpdate. For 30
        // expected frames, 29 frames leave 58 lines, so the 30th still runs and brings the total
        // to 61 with the routine's own line. The cap of 200 is well above the longest case of 60.
        for (int i = 0; i < 200 && journal_.size() < 2 * static_cast<size_t>(c.expectedFrames);
             ++i) {
            runtime_.Step(kFrame);
        }
        const std::string expected = "waited at frame " + std::to_string(start + c.expectedFrames);
        EXPECT_THAT(Take(), ::testing::Contains(expected))
            << "time scale " << c.timeScale << (c.realtime ? " realtime" : " scaled");
    }
    // Frozen game time never ends a scaled wait.
    Engine::Time::SetTimeScale(0.0f);
    runner_->StartCoroutine(runner_->IESeconds(0.1f, false));
    // 100 frames are about 1.7 s of unscaled time, far beyond the 0.1 s asked for, so the wait
    // must be counting game time.
    Steps(100);
    EXPECT_THAT(Take(), ::testing::Not(::testing::Contains(::testing::StartsWith("waited"))));
}

TEST_F(RoutineTest, ConditionsAreCheckedFromTheNextFrame) {
    runtime_.SetDrawHook(nullptr);
    bool flag = true;
    // The flag is already true, yet nothing resumes during the start: the condition is first
    // looked at in the next step, after Update.
    runner_->StartCoroutine(runner_->IEUntil(&flag));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Update", "until", "LateUpdate"));
    Steps(2);
    flag = false;
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Update", "LateUpdate", "Update", "LateUpdate", "Update",
                                    "while", "LateUpdate"));
}

TEST_F(RoutineTest, RoutinesStopWhenAskedDeactivatedOrDestroyedButNotWhenDisabled) {
    runtime_.SetDrawHook(nullptr);
    // Drops the frame callbacks, since disabling or deactivating the runner changes how many of
    // them appear, and leaves only what the routine wrote.
    auto ticksAndGuard = [this] {
        Journal kept;
        for (const auto& line : Take()) {
            if (line != "Update" && line != "LateUpdate") {
                kept.push_back(line);
            }
        }
        return kept;
    };

    Engine::Coroutine handle = runner_->StartCoroutine(runner_->IEForever());
    // Disabling the component leaves its routines running, so the next step still ticks.
    runner_->SetEnabled(false);
    Steps(1);
    EXPECT_THAT(ticksAndGuard(), ElementsAre("tick"));
    runner_->SetEnabled(true);
    runner_->StopCoroutine(handle);
    // The handle counts as stopped as soon as StopCoroutine returns, before another step.
    EXPECT_FALSE(runtime_.IsRoutineRunning(handle));
    Steps(1);
    EXPECT_THAT(ticksAndGuard(), ElementsAre("guard gone"));

    runner_->StartCoroutine(runner_->IEForever());
    // Deactivating ends the routine for good: no tick follows once the object is active again. It
    // is stopped before its first step, so the guard's line is all it leaves.
    go_->SetActive(false);
    Steps(1);
    go_->SetActive(true);
    Steps(1);
    EXPECT_THAT(ticksAndGuard(), ElementsAre("guard gone"));

    runner_->StartCoroutine(runner_->IEForever());
    // The object goes away with its components, so go_ and runner_ must not be used after the step
    // below.
    Engine::Object::Destroy(go_);
    Steps(1);
    EXPECT_THAT(ticksAndGuard(), ElementsAre("guard gone"));
}

// A free function, tied to no component. The counter belongs to the caller and must live until the
// routine is stopped.
Engine::Routine IECountFrames(int* frames) {
    for (;;) {
        co_await Engine::WaitForFrame{};
        ++*frames;
    }
}

TEST_F(RoutineTest, EngineRoutinesOutliveComponents) {
    int frames = 0;
    Engine::Coroutine handle = runtime_.StartRoutine(IECountFrames(&frames));
    Engine::Object::Destroy(go_);
    Steps(2);
    EXPECT_TRUE(runtime_.IsRoutineRunning(handle));
    // Starting runs the routine up to its first wait without counting; each of the two steps then
    // adds one.
    EXPECT_EQ(frames, 2);
    runtime_.StopRoutine(handle);
    EXPECT_FALSE(runtime_.IsRoutineRunning(handle));
}

TEST_F(RoutineTest, RoutineCannotStartOnAnInactiveObject) {
    EngineTest::LogCapture log;
    go_->SetActive(false);
    // The routine object is made before the start is refused. That its guard leaves no line shows
    // the body does not begin until the routine is started.
    EXPECT_FALSE(runner_->StartCoroutine(runner_->IEForever()));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "inactive"));
    EXPECT_TRUE(Take().empty());  // the refused routine never ran a line
}

TEST_F(RoutineTest, TaskFinishedOnAWorkerResumesTheRoutineOnTheMainThread) {
    runtime_.SetDrawHook(nullptr);
    runner_->StartCoroutine(runner_->IEAwait(Engine::Task<int>::Run([] { return 42; })));
    // The worker finishes at its own pace, so this steps until the routine has resumed, with at
    // least half a second of sleep in total before giving up.
    for (int i = 0; i < 500 && !runner_->mainThreadResumed; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Steps(1);
    }
    EXPECT_TRUE(runner_->mainThreadResumed);
    EXPECT_THAT(Take(), ::testing::Contains("value 42"));

    // An error set on the task comes out of the co_await; a late second outcome is ignored.
    Engine::TaskCompletionSource<int> source;
    // mainThreadResumed is still true from the first part, so this part relies on the journal.
    runner_->StartCoroutine(runner_->IEAwait(source.task()));
    // The first outcome wins and returns true; the later SetResult returns false and leaves the
    // task faulted.
    EXPECT_TRUE(source.SetException(std::make_exception_ptr(std::runtime_error("no network"))));
    EXPECT_FALSE(source.SetResult(1));
    Steps(1);
    EXPECT_THAT(Take(), ::testing::Contains("error no network"));
    EXPECT_TRUE(source.task().IsFaulted());
}

TEST_F(RoutineTest, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
    runtime_.SetDrawHook(nullptr);
    std::thread worker([this] {
        EXPECT_FALSE(Engine::MainThread::IsCurrent());
        Engine::MainThread::Run([this] { journal_.push_back("posted"); });
    });
    // Joining first means the worker is done, so the empty journal shows that the work was queued
    // and not run on the worker's thread.
    worker.join();
    EXPECT_TRUE(journal_.empty());

    Engine::TaskCompletionSource<void> source;
    source.task().ContinueWith(
        [this](const Engine::Task<void>&) { journal_.push_back("continued"); });
    source.SetResult();
    EXPECT_EQ(journal_.size(), 0u);  // continuations never run inline
    Steps(1);
    // Queued work runs after Update and before LateUpdate, in the order it was posted.
    EXPECT_THAT(Take(), ElementsAre("Update", "posted", "continued", "LateUpdate"));

    // Called on the main thread, Run executes the work at once, without a step.
    Engine::MainThread::Run([this] { journal_.push_back("inline"); });
    EXPECT_THAT(Take(), ElementsAre("inline"));
}

}  // namespace
