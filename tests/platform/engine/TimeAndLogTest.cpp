/*
 * Checks the engine's clock and its debug log through their static interfaces. The clock test
 * steps a runtime by hand and compares readings from before and after each step, since the clock
 * runs on from case to case. The log test gathers entries in a capture object and counts them at
 * the end, so the order of its calls decides what each index holds.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Probe.h"
#include "platform/engine/Engine.h"

namespace {

TEST(TimeTest, ScaledTimeFollowsTheScaleAndLongFramesAreCapped) {
    Engine::RuntimeOptions options;
    options.loadPreferences = false;
    Engine::Runtime runtime(options);
    EXPECT_EQ(Engine::Time::frameCount(), 0);

    struct Case {
        float step;
        float scale;
        float delta;  // expected scaled delta
    };
    // At half scale 0.1 s becomes 0.05, and at zero scale nothing. A step of 2 s is cut to a third
    // of a second, and a negative step counts as zero.
    for (const Case& c : {Case{0.1f, 1.0f, 0.1f}, Case{0.1f, 0.5f, 0.05f}, Case{0.1f, 0.0f, 0.0f},
                          Case{2.0f, 1.0f, 1.0f / 3.0f}, Case{-1.0f, 1.0f, 0.0f}}) {
        Engine::Time::SetTimeScale(c.scale);
        const float before = Engine::Time::time();
        const float realBefore = Engine::Time::realtimeSinceStartup();
        runtime.Step(c.step);
        EXPECT_NEAR(Engine::Time::deltaTime(), c.delta, 1e-5f) << c.step << " x" << c.scale;
        EXPECT_NEAR(Engine::Time::time() - before, c.delta, 1e-5f);
        // The cap applies to scaled time only: the 2 s step counts in full here and in real time.
        EXPECT_NEAR(Engine::Time::unscaledDeltaTime(), std::max(c.step, 0.0f), 1e-5f);
        EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - realBefore, std::max(c.step, 0.0f),
                    1e-5f);
    }
    EXPECT_EQ(Engine::Time::frameCount(), 5);
    // A negative scale is raised to zero, so time can stop but not run backwards.
    Engine::Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // Real time moves on without a frame, which leaves unscaled time exactly these two seconds
    // behind.
    runtime.AdvanceRealtime(2.0);
    EXPECT_NEAR(Engine::Time::unscaledTime() + 2.0f, Engine::Time::realtimeSinceStartup(), 1e-4f);
}

TEST(DebugTest, DiagnosticsAreWrittenOnlyInDebugModeAndListenersHearEveryThread) {
    EngineTest::LogCapture log;
    Engine::Debug::SetDiagnosticsEnabled(false);
    Engine::Debug::Diagnostic("OnApplicationFocus: True");
    EXPECT_TRUE(log.Entries().empty());
    Engine::Debug::SetDiagnosticsEnabled(true);
    Engine::Debug::Diagnostic("OnApplicationFocus: False");
    Engine::Debug::SetDiagnosticsEnabled(false);
    // Joining first guarantees that the worker's line has been logged before the entries are read.
    std::thread([] { Engine::Debug::LogWarning("from a worker"); }).join();
    Engine::Debug::LogException(std::make_exception_ptr(std::runtime_error("lost file")));
    const auto entries = log.Entries();
    // The three are the second diagnostic, the warning and the exception; the first diagnostic was
    // dropped while the switch was off.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].message, "OnApplicationFocus: False");
    EXPECT_EQ(entries[0].type, Engine::LogType::Log);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "from a worker"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "lost file"));
    EXPECT_STREQ(Engine::Debug::Prefix(Engine::LogType::Error), "[Error] ");
}

}  // namespace
