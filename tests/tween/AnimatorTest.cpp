/*
 * Drives an Animator with a fixed time step and checks the values, events and state changes it
 * produces. States, transitions and handlers are registered first; then triggers and parameters
 * are set, and they take effect on a following step. Play is the exception and acts at once. The
 * first step only enters the starting state, so state time begins to count with the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorEventReceiver.h"
#include "platform/engine/Engine.h"

namespace {

using Engine::AnimatedProperty;
using Engine::Animator;
using Engine::AnimatorCondition;
using Engine::AnimatorState;
using Engine::Vector3;

// An eighth of a second is exact in binary, so times add up without rounding and the tests can
// compare floats for equality. Eight steps make one second.
constexpr float kStep = 0.125f;

// A component with animation-event methods, as the game's panels have.
class Panel : public Engine::Component, public Engine::AnimatorEventReceiver {
  public:
    std::vector<std::string> calls;
    // The answer tells the animator whether the event was taken. "AnimEvent_Half" and
    // "AnimEvent_Nobody" are refused here, which leaves them to a handler or to the warning.
    bool OnAnimationEvent(const std::string& name) override {
        if (name == "AnimEvent_Shown" || name == "AnimEvent_Tick") {
            calls.push_back(name);
            return true;
        }
        return false;
    }
};

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        Engine::Debug::SetConsoleEnabled(false);
        logToken_ = Engine::Debug::messageReceived().Subscribe([this](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Warning) {
                warnings_.push_back(e.message);
            }
        });
        arrow_ = Engine::GameObject::Create("Arrow");
        animator_ = arrow_->AddComponent<Animator>();
    }
    ~AnimatorTest() override { Engine::Debug::SetConsoleEnabled(true); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            runtime_.Step(kStep);
        }
    }
    Vector3 Scale() const { return arrow_->transform()->localScale(); }

    // Declared first, so the engine exists before the constructor creates the arrow and is the
    // last member to be destroyed.
    Engine::Runtime runtime_;
    Engine::Subscription logToken_;
    std::vector<std::string> warnings_;
    Engine::GameObject* arrow_ = nullptr;
    Animator* animator_ = nullptr;
};

// The exit arrow: hidden and still until "Active", then pulsing and blinking until "Deactive".
TEST_F(AnimatorTest, TriggersSwitchStatesThatKeyTheirProperties) {
    // Starts at a value no key holds, so the later check for 0 proves that the animator wrote it.
    float alpha = -1.0f;
    std::string frame;
    animator_->BindAlpha([&](float a) { alpha = a; });
    animator_->BindSpriteFrame([&](const std::string& f) { frame = f; });
    AnimatorState hidden{.name = "Idle",
                         .tracks = {{AnimatedProperty::Alpha, {{0.0f, {0, 0, 0}, ""}}},
                                    {AnimatedProperty::Scale, {{0.0f, {1, 1, 1}, ""}}}}};
    // No length is given: the last key, at 1.0 s, sets where the loop wraps. Alpha is read from
    // the first component of its key.
    AnimatorState pulse{
        .name = "Pulse",
        .tracks = {{AnimatedProperty::Scale,
                    {{0.0f, {1, 1, 1}, ""}, {0.5f, {2, 2, 1}, ""}, {1.0f, {1, 1, 1}, ""}}},
                   {AnimatedProperty::Alpha, {{0.0f, {1, 0, 0}, ""}}},
                   {AnimatedProperty::SpriteFrame,
                    {{0.0f, {}, "arrow_0"}, {0.25f, {}, "arrow_1"}, {0.75f, {}, "arrow_0"}}},
                   {AnimatedProperty::Position, {{0.0f, {3, 0, 0}, ""}, {1.0f, {4, 0, 0}, ""}}}},
        .loop = true};
    // The state added first is the one the animator starts in, so the order of these two calls
    // matters.
    animator_->AddState(hidden);
    animator_->AddState(pulse);
    animator_->AddTransition({.from = "Idle", .to = "Pulse", .trigger = "Active"});
    // Without a from state the transition applies whatever state is current.
    animator_->AddTransition({.to = "Idle", .trigger = "Deactive"});
    Steps(2);
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    EXPECT_EQ(alpha, 0.0f);

    animator_->SetTrigger("Active");
    Steps(1);  // the switch: the state's first values show at once
    EXPECT_EQ(animator_->CurrentState(), "Pulse");
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(frame, "arrow_0");
    // At 0.25 s the scale is halfway from 1 to 2, so 1.5, and the position is 3 + 0.25. Sprite
    // frames do not blend: "arrow_1" shows from its key on.
    Steps(2);
    EXPECT_EQ(Scale(), (Vector3{1.5f, 1.5f, 1}));
    EXPECT_EQ(frame, "arrow_1");
    EXPECT_EQ(arrow_->transform()->localPosition(), (Vector3{3.25f, 0, 0}));
    Steps(2);
    EXPECT_EQ(Scale(), (Vector3{2, 2, 1}));
    Steps(4);  // 1.0 s: wrapped round to the loop's start
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(animator_->StateTime(), 0.0f);
    // 0.125 s into the new pass is a quarter of the way to the key at 0.5 s, hence 1.25.
    Steps(1);
    EXPECT_EQ(Scale(), (Vector3{1.25f, 1.25f, 1}));

    EXPECT_TRUE(Animator::IsAnyAnimating());  // the pulse moves: the host keeps drawing
    animator_->SetTrigger("Deactive");
    Steps(1);
    EXPECT_FALSE(Animator::IsAnyAnimating());  // the idle state holds still
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
    // Used triggers are gone: nothing switches back by itself.
    Steps(4);
    EXPECT_EQ(animator_->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, EventsRunOncePerPassAndUnansweredOnesWarnOnce) {
    auto* panel = arrow_->AddComponent<Panel>();
    int handled = 0;
    animator_->SetEventHandler("AnimEvent_Half", [&] { ++handled; });
    // With no tracks there is no last key to take a length from, so it is given.
    animator_->AddState({.name = "Loop",
                         .events = {{0.0f, "AnimEvent_Tick"},
                                    {0.5f, "AnimEvent_Half"},
                                    {0.75f, "AnimEvent_Nobody"}},
                         .loop = true,
                         .length = 1.0f});
    Steps(1);  // started: the event at 0 runs
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"AnimEvent_Tick"}));
    // 16 steps are 2 s. The tick at 0 runs again at 1.0 and 2.0, three in all, and the half event
    // at 0.5 and 1.5. "AnimEvent_Nobody" is passed at 0.75 and 1.75 but warns only once.
    Steps(16);  // two more seconds: two more passes
    EXPECT_EQ(panel->calls.size(), 3u);
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(std::count(warnings_.begin(), warnings_.end(),
                         "AnimationEvent 'AnimEvent_Nobody' on Arrow has no receiver"),
              1);
}

TEST_F(AnimatorTest, ParametersAndEndOfStateGateTransitions) {
    auto* panel = arrow_->AddComponent<Panel>();
    using Mode = AnimatorCondition::Mode;
    animator_->AddState(
        {.name = "Show",
         .tracks = {{AnimatedProperty::Scale, {{0.0f, {0, 0, 0}, ""}, {0.5f, {1, 1, 1}, ""}}}},
         .events = {{0.5f, "AnimEvent_Shown"}}});
    animator_->AddState({.name = "Idle", .loop = true, .length = 1.0f});
    animator_->AddState({.name = "Celebrate", .loop = true, .length = 1.0f});
    // Both must hold: the state has reached its end and AutoIdle is true.
    animator_->AddTransition(
        {.from = "Show", .to = "Idle", .conditions = {{"AutoIdle", Mode::If, 0}}, .atEnd = true});
    animator_->AddTransition(
        {.from = "Idle",
         .to = "Celebrate",
         .conditions = {{"Stars", Mode::Greater, 2}, {"Muted", Mode::IfNot, 0}}});
    // One step to enter and five to advance give 0.625 s, past the end at 0.5 s. The last key's
    // value is held, and the event lying exactly on the end has run once.
    Steps(6);
    EXPECT_EQ(animator_->CurrentState(), "Show");  // ended, but AutoIdle is off
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"AnimEvent_Shown"}));
    animator_->SetBool("AutoIdle", true);
    // The end still counts as reached, so a condition that comes true later lets the transition
    // go.
    Steps(1);
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    // Greater is strict: 2 does not exceed 2.
    animator_->SetInteger("Stars", 2);
    Steps(2);
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    animator_->SetInteger("Stars", 3);
    // Stars now passes, but every condition of a transition has to hold, so Muted alone blocks it.
    animator_->SetBool("Muted", true);
    Steps(2);
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    animator_->SetBool("Muted", false);
    Steps(1);
    EXPECT_EQ(animator_->CurrentState(), "Celebrate");

    // Play needs no transition and no frame: the first key's scale shows before the next step. An
    // unknown name returns false and leaves the current state as it was.
    EXPECT_TRUE(animator_->Play("Show"));
    EXPECT_EQ(Scale(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(animator_->Play("Missing"));
    EXPECT_EQ(animator_->CurrentState(), "Show");
}

}  // namespace
