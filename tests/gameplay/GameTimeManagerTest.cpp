/*
 * Checks how the time manager drives two engine-wide values, the time scale and the fixed physics
 * step, which the tests read back from the engine rather than from the manager alone. A test
 * starts the game and, where scale changes must take effect, also creates and starts a level. It
 * then calls the manager and steps frames of 1/64 second, so seconds in a call turn into exact
 * frame counts. Outside pauses the step is expected to be 0.02 times the scale.
 */
#include <gmock/gmock.h>

#include "gameplay/GameplayFixture.h"
#include "platform/engine/Time.h"

namespace GameplayTest {
namespace {

using Engine::Time;

class GameTime : public GameplayFixture {
  protected:
    // The order matters: StartGame builds the scene that gameplay_ points into, and the level file
    // must be on disk before CreateLevel asks for it. Without StartLevel the manager would ignore
    // ordinary scale changes.
    void PlayALevel() {
        StartGame();
        WriteLevel(GameplayType::Lotrix, 0);
        ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 0));
        gameplay_->StartLevel(true);
        time_ = GameTimeManager::Instance();
    }
    GameTimeManager* time_ = nullptr;
};

TEST_F(GameTime, ThePhysicsStepFollowsTheScaleWhilePlayingAndNothingChangesOutsideALevel) {
    StartGame();
    time_ = GameTimeManager::Instance();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    time_->Change_TimeScale(0.5f, false);  // no level is playing
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    WriteLevel(GameplayType::Lotrix, 0);
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 0));
    gameplay_->StartLevel(true);
    time_->Change_TimeScale(0.5f, false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(time_->CurrentTimeScale(), 0.5f);
    // The step grows as well as shrinks: 0.02 * 2 = 0.04, so physics runs at the same rate per
    // rendered second at either speed.
    time_->Change_TimeScale(2.0f, false);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.04f);

    time_->PauseGame();
    time_->Change_TimeScale(0.25f, false);  // paused: ignored
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    time_->Change_TimeScale(0.25f, true);  // unless it overrides the pause
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
}

TEST_F(GameTime, PauseTwiceThenResumeReturnsToTheScaleBeforeTheFirstPause) {
    PlayALevel();
    time_->Change_TimeScale(0.5f, false);
    time_->PauseGame();
    EXPECT_TRUE(time_->IsPausing());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);  // a pause leaves the step
    // The second pause must not store the current scale of 0 as the one to return to, or the
    // resume below would leave time stopped instead of at 0.5.
    time_->PauseGame();
    EXPECT_EQ(Count("PauseGame: _isPausing == true"), 1);
    time_->ResumeGame();
    EXPECT_FALSE(time_->IsPausing());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    time_->ResumeGame();
    EXPECT_EQ(Count("ResumeGame: _isPausing == false"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);

    // Pausing at scale 0.5 gives EndGame two things to undo: the pause itself and the slower scale
    // with its 0.01 step.
    time_->PauseGame();
    time_->EndGame();  // always leaves time running at scale 1
    EXPECT_FALSE(time_->IsPausing());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(GameTime, AScaleChangedElsewhereIsPutBackWithinTheWatchdogPeriod) {
    PlayALevel();
    StepFrames(1);
    Time::SetTimeScale(0.5f);  // another component
    int frames = 0;
    // The limit of 2560 frames, 40 seconds, ends the test if the scale is never put back. The
    // accepted delay is shorter: 30 seconds plus one frame, or 1921 frames.
    while (Time::timeScale() != 1.0f && frames < 64 * 40) {
        StepFrames(1);
        ++frames;
    }
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_LE(frames, 64 * 30 + 1);
    // At least one pass shows that the outside change really took hold before it was corrected.
    EXPECT_GT(frames, 0);

    time_->_isEnable_CheckTimeScale = false;
    Time::SetTimeScale(0.5f);
    // With the check turned off, 31 seconds is longer than the delay allowed above, yet the
    // outside scale stays.
    StepFrames(64 * 31);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(GameTime, SlowMotionEasesTowardItsTargetAndEndsByItself) {
    PlayALevel();
    time_->ActiveSlowMotion(1.5f, 2.0f);  // the target is clamped to 1
    StepFrames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    time_->DeactiveSlowMotion(1.0f);

    time_->ActiveSlowMotion(0.2f, 2.0f);
    EXPECT_TRUE(time_->IsSlowMotioning());
    StepFrames(32);
    const float halfway = Time::timeScale();
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.2f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * halfway);
    // 32 + 95 = 127 frames is one short of the 128 that make 2 seconds, so the effect must still
    // be running here.
    StepFrames(95);
    EXPECT_TRUE(time_->IsSlowMotioning());
    EXPECT_LT(Time::timeScale(), halfway);  // still easing down
    StepFrames(1);                          // 2 unscaled seconds in all
    EXPECT_FALSE(time_->IsSlowMotioning());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // Paused slow motion waits; the pause's own scale holds.
    time_->ActiveSlowMotion(0.2f, 0.5f);
    time_->PauseGame();
    // These 64 frames last twice the effect's 0.5 seconds, so it would have ended if its clock ran
    // during a pause. After the resume 40 frames are enough, since 0.5 seconds is 32.
    StepFrames(64);
    EXPECT_TRUE(time_->IsSlowMotioning());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    time_->ResumeGame();
    StepFrames(40);
    EXPECT_FALSE(time_->IsSlowMotioning());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameTime, ASecondTimeManagerRemovesItself) {
    StartGame();
    auto* extra = Engine::GameObject::Create("Extra");
    extra->AddComponent<GameTimeManager>();
    // The reference can be asked whether the object still lives after the step, when the raw
    // pointer may no longer be used.
    Engine::Ref<Engine::GameObject> extraRef = extra;
    StepFrames(1);
    EXPECT_FALSE(extraRef.IsAlive());
    EXPECT_NE(GameTimeManager::Instance(), nullptr);
}

}  // namespace
}  // namespace GameplayTest
