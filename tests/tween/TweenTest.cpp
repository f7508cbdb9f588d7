/*
 * Runs tweens and tween sequences on a real engine runtime, advanced by hand in fixed steps, and
 * checks positions, colours and callbacks at exact moments. A factory call starts a tween that the
 * runtime then drives, whether or not its handle is kept; the handle serves to configure, pause,
 * complete or kill it. Start values are read when a tween begins to move, so delays and sequences
 * pick up whatever came before. Tweens on engine objects end with those objects, while tweens on
 * plain locals need the locals to outlive them. Most expected numbers use a linear ease, so they
 * can be worked out from the step count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenSequence.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::TweenSequence;
using Engine::Vector3;

// A binary fraction, so elapsed times add up exactly.
constexpr float kStep = 0.125f;

class TweenTest : public ::testing::Test {
  protected:
    // Eight steps make one second, so Steps(4) lands halfway through a one-second tween.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(kStep);
        }
    }
    Engine::Transform* NewTransform(const char* name = "Car") {
        return Engine::GameObject::Create(name)->transform();
    }

    // GoogleTest builds a new fixture for each test, so each one gets its own runtime. It must
    // exist before a tween is made: without one the factories return empty handles, as the last
    // test shows.
    Engine::Runtime runtime;
};

// Something with an alpha pair, as a canvas group has.
struct Group {
    float a = 1.0f;
    float alpha() const { return a; }
    void SetAlpha(float value) { a = value; }
};
// Something with a colour pair, as an image has.
struct Tint {
    Engine::Color c = Engine::Color::white();
    Engine::Color color() const { return c; }
    void SetColor(Engine::Color value) { c = value; }
};

// The interface toolkit's way: public fields.
struct FieldGroup {
    float alpha = 1.0f;
};
struct FieldSprite {
    Engine::Color color = Engine::Color::white();
};

TEST(EaseTest, CurvesHitTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the curve formulas. InExpo at 0.5 is 2^(10 * 0.5 - 10) = 2^-5 =
    // 0.03125, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. An In curve mirrors its Out curve:
    // InBounce at 0.5 is 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289f},    {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Engine::EaseEvaluate(c.ease, c.t), c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
    // Every curve starts at 0 and ends at 1.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(Engine::EaseEvaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Engine::EaseEvaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
}

TEST(EaseTest, BackOvershootSetsHowFarItSwings) {
    // Samples the curve at 999 inner points and keeps the highest or lowest value. The starting
    // values of -10 and 10 lie far outside the curve, so the first sample replaces them.
    auto peak = [](Ease ease, float overshoot, bool highest) {
        float best = highest ? -10.0f : 10.0f;
        for (int i = 1; i < 1000; ++i) {
            const float v = Engine::EaseEvaluate(ease, i / 1000.0f, overshoot);
            best = highest ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };
    EXPECT_NEAR(peak(Ease::OutBack, Engine::kDefaultOvershoot, true), 1.1f, 0.005f);
    EXPECT_LT(peak(Ease::OutBack, 1.1f, true), peak(Ease::OutBack, 1.33f, true));
    EXPECT_GT(peak(Ease::OutBack, 1.33f, true), 1.0f);
    EXPECT_LT(peak(Ease::InBack, 1.25f, false), 0.0f);
    // With no overshoot OutBack is the same curve as OutCubic, which only rises, so its peak is
    // the last sample, at 0.999.
    EXPECT_FLOAT_EQ(peak(Ease::OutBack, 0.0f, true), Engine::EaseEvaluate(Ease::OutCubic, 0.999f));
}

TEST_F(TweenTest, MoveFollowsTheEaseAndCompletesOnce) {
    Engine::Transform* car = NewTransform();
    car->SetPosition({1, 0, 0});
    int completed = 0;
    int killed = 0;
    // Half of the way from {1, 0, 0} to {3, 4, 0} is {2, 2, 0}, which is what four steps give.
    // OnKill also fires when a tween ends by itself, after OnComplete, so both counters reach 1.
    Tween::Move(car, {3, 4, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; })
        .OnKill([&] { ++killed; });
    EXPECT_TRUE(Tween::IsAnyTweenRunning());
    Steps(4);
    EXPECT_EQ(car->position(), (Vector3{2, 2, 0}));
    Steps(4);
    EXPECT_EQ(car->position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(Tween::IsAnyTweenRunning());
    // Stepping on after the end shows that a finished tween does not complete a second time.
    Steps(4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, OutBackGoesPastTheTargetAndSettlesOnIt) {
    Engine::Transform* car = NewTransform();
    float furthest = 0.0f;
    Tween::LocalMove(car, {2, 0, 0}, 1.0f).SetEase(Ease::OutBack, 1.33f).OnUpdate([&] {
        // The overshoot is gone again by the last step, so the peak has to be collected on each
        // update.
        furthest = std::max(furthest, car->localPosition().x);
    });
    Steps(8);
    EXPECT_GT(furthest, 2.0f);
    EXPECT_FLOAT_EQ(car->localPosition().x, 2.0f);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    Engine::Transform* box = NewTransform();
    // The delay takes four steps and the scaling four more. The outside change to 2 falls inside
    // the delay, so the tween runs from 2 to 3 and reads 2.5 halfway. Had it read its start at
    // creation, it would run from 1 to 3 and read 2 there.
    Tween::Scale(box, 3.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Steps(2);
    box->SetLocalScale({2, 2, 2});  // moved by something else during the delay
    Steps(2);
    EXPECT_EQ(box->localScale(), (Vector3{2, 2, 2}));
    Steps(2);
    EXPECT_EQ(box->localScale(), (Vector3{2.5f, 2.5f, 2.5f}));
    Steps(2);
    EXPECT_EQ(box->localScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    Engine::Transform* scaled = NewTransform("Scaled");
    Engine::Transform* unscaled = NewTransform("Unscaled");
    Tween::LocalMove(scaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so four steps at time scale 0 still take
    // it to 0.5 while the other stays at 0.
    Tween::LocalMove(unscaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Engine::Time::SetTimeScale(0.0f);
    Steps(4);
    // The time scale is set by a static call and not on a tween, so it is put back to 1 before the
    // checks, where a failure could not leave the game paused.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_EQ(unscaled->localPosition().x, 0.5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndAddUp) {
    struct Case {
        LoopType type;
        float afterOneAndHalf;
        float atEnd;
    };
    // Twelve steps are 1.5 loops. Restart is halfway out again and Yoyo halfway back, both at 0.5,
    // so only the end value tells them apart: 1 against 0. Incremental adds the second loop to the
    // first, giving 1 + 0.5 and then 2.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 1.0f},
        {LoopType::Yoyo, 0.5f, 0.0f},
        {LoopType::Incremental, 1.5f, 2.0f},
    };
    for (const Case& c : cases) {
        Engine::Transform* t = NewTransform();
        int steps = 0;
        Tween::LocalMove(t, {1, 0, 0}, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        Steps(12);
        EXPECT_FLOAT_EQ(t->localPosition().x, c.afterOneAndHalf) << static_cast<int>(c.type);
        Steps(8);
        EXPECT_FLOAT_EQ(t->localPosition().x, c.atEnd) << static_cast<int>(c.type);
        // The end of the last loop counts as a step too, so two loops give two calls.
        EXPECT_EQ(steps, 2);
    }
    EXPECT_FALSE(Tween::IsAnyTweenRunning());
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Engine::Transform* arrow = NewTransform("Arrow");
    Tween pulse =
        Tween::Scale(arrow, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 100 steps are 12.5 seconds, or 25 loops of half a second, and the tween is still playing.
    Steps(100);
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_TRUE(Tween::IsTweening(arrow));
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(Tween::IsAnyTweenRunning());

    // Completing an endless loop ends the loop it is in, at that loop's end value.
    Engine::Transform* spinner = NewTransform("Spinner");
    int completed = 0;
    Tween spin = Tween::LocalRotate(spinner, {0, 0, 90}, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Restart)
                     .OnComplete([&] { ++completed; });
    Steps(7);  // 0.875 s: three quarters into the second loop
    spin.Complete();
    EXPECT_FLOAT_EQ(spinner->localEulerAngles().z, 90.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, CompleteAndKillEndWhereTheyShould) {
    Engine::Transform* a = NewTransform("A");
    Engine::Transform* b = NewTransform("B");
    Engine::Transform* c = NewTransform("C");
    std::vector<std::string> calls;
    // The handle is passed by value, yet the callbacks reach the running tween, because copies of
    // a handle refer to the same one. The name is captured by value since the parameter is gone
    // when watch returns; calls outlives the tweens and is captured by reference.
    auto watch = [&](Tween t, std::string name) {
        t.SetEase(Ease::Linear)
            .OnComplete([&calls, name] { calls.push_back(name + " complete"); })
            .OnKill([&calls, name] { calls.push_back(name + " kill"); });
        return t;
    };
    Tween ta = watch(Tween::LocalMove(a, {4, 0, 0}, 1.0f), "a");
    Tween tb = watch(Tween::LocalMove(b, {4, 0, 0}, 1.0f), "b");
    watch(Tween::LocalMove(c, {4, 0, 0}, 1.0f), "c");
    Steps(2);
    // After two steps each object stands at x = 1. Complete jumps to 4 and runs both callbacks, a
    // plain Kill leaves the object at 1 and runs only OnKill, and KillTweensOf with true completes
    // first and returns how many tweens it ended.
    ta.Complete();
    tb.Kill();
    EXPECT_EQ(Tween::KillTweensOf(c, true), 1);
    EXPECT_EQ(a->localPosition().x, 4.0f);
    EXPECT_EQ(b->localPosition().x, 1.0f);
    EXPECT_EQ(c->localPosition().x, 4.0f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a complete", "a kill", "b kill", "c complete", "c kill"}));
    // Handles of ended tweens are harmless.
    ta.Complete();
    tb.Kill(true);
    Steps(2);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_FALSE(Tween::IsAnyTweenRunning());
}

TEST_F(TweenTest, CompleteBeforeTheFirstFrameStillEndsAtTheTarget) {
    Engine::Transform* car = NewTransform();
    car->SetLocalPosition({1, 1, 0});
    Tween t = Tween::LocalMove(car, {5, 1, 0}, 0.33f).SetDelay(1.0f);
    // The delay is still pending and no step has run, so the tween has not yet read its start
    // value. Complete must cope with that and skip the delay as well.
    t.Complete();
    EXPECT_EQ(car->localPosition(), (Vector3{5, 1, 0}));
}

TEST_F(TweenTest, ATweenEndsSilentlyWhenItsObjectGoes) {
    Engine::Transform* car = NewTransform();
    float value = 0.0f;
    Engine::GameObject* owner = Engine::GameObject::Create("Owner");
    int callbacks = 0;
    // This tween is tied to the car by its target. The value tween below has only a getter and a
    // setter, so SetLink has to name the object whose end it shares.
    Tween::LocalMove(car, {5, 0, 0}, 1.0f).OnUpdate([&] { ++callbacks; }).OnKill([&] {
        ++callbacks;
    });
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .SetLink(owner)
        .OnComplete([&] { ++callbacks; });
    Steps(2);
    Engine::Object::Destroy(car->gameObject());
    Engine::Object::Destroy(owner);
    Steps(1);  // both are deleted at the end of this frame
    // The baseline is taken after the frame that deletes both objects, because updates up to that
    // point are allowed. From here neither OnUpdate nor OnKill nor OnComplete may run.
    const int before = callbacks;
    const float valueBefore = value;
    Steps(10);  // the transform's memory is gone: ASan catches any write into it
    EXPECT_EQ(callbacks, before);
    EXPECT_EQ(value, valueBefore);
    EXPECT_FALSE(Tween::IsAnyTweenRunning());
    EXPECT_EQ(Tween::KillTweensOf(car), 0);
}

TEST_F(TweenTest, FadeColourAndValueTweens) {
    Group group;
    Tint tint;
    float number = 0.0f;
    Engine::Vector2 point;
    // Fade takes targets with an accessor pair as well as targets with a public field, and on a
    // coloured target it changes the alpha alone. These locals are no engine objects, so nothing
    // ends their tweens early; they must stay alive until the tweens are done.
    Tween::Fade(&group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Fade(&tint, 0.5f, 1.0f).SetEase(Ease::Linear);
    // The delay lets the fade of the same colour finish first. After 0.5 s the alpha is halfway
    // from 1 to 0.5, at 0.75; at 1 s this tween takes over from 0.5 and reaches its target at 2 s.
    Tween::ColorTo(&tint, Engine::Color{0, 0, 0, 1}, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    Tween::To([&] { return number; }, [&](float v) { number = v; }, 8.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return point; }, [&](Engine::Vector2 v) { point = v; }, Engine::Vector2{2, -2},
              1.0f)
        .SetEase(Ease::Linear)
        .SetRelative();
    FieldGroup fieldGroup;
    FieldSprite fieldSprite;
    Tween::Fade(&fieldGroup, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Fade(&fieldSprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::ColorTo(&fieldSprite, Engine::Color{1, 0, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(1);
    Steps(4);
    EXPECT_FLOAT_EQ(fieldGroup.alpha, 0.5f);
    EXPECT_FLOAT_EQ(fieldSprite.color.a, 0.5f);
    EXPECT_FLOAT_EQ(group.a, 0.5f);
    EXPECT_FLOAT_EQ(tint.c.a, 0.75f);
    EXPECT_FLOAT_EQ(number, 4.0f);
    EXPECT_EQ(point, (Engine::Vector2{1, -1}));
    // Four steps plus twelve make two seconds, the end of the delayed colour tweens.
    Steps(12);
    EXPECT_FLOAT_EQ(group.a, 0.0f);
    EXPECT_EQ(tint.c, (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(fieldSprite.color, (Engine::Color{1, 0, 0, 0}));
    EXPECT_EQ(Tween::KillTweensOf(&tint), 0);
}

TEST_F(TweenTest, FadesTheToolkitsGroupsImagesAndSprites) {
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    auto* group = panel->AddComponent<Engine::UI::CanvasGroup>();
    auto* image = panel->AddComponent<Engine::UI::Image>();
    auto* sprite = Engine::GameObject::Create("Car")->AddComponent<Engine::SpriteRenderer>();
    Tween::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::ColorTo(image, Engine::Color{0, 0, 1, 1}, 1.0f).SetEase(Ease::Linear);
    Tween::Fade(sprite, 0.5f, 1.0f).SetEase(Ease::Linear);
    Steps(4);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    // White to {0, 0, 1, 1} is {0.5, 0.5, 1, 1} halfway; the blue and alpha channels already match
    // the target.
    EXPECT_EQ(image->color(), (Engine::Color{0.5f, 0.5f, 1, 1}));
    EXPECT_FLOAT_EQ(sprite->color.a, 0.75f);
    EXPECT_TRUE(Tween::IsTweening(image));
    Engine::Object::Destroy(panel);
    // Two more steps stop at 0.75 s, before the one-second tweens would end by themselves. So the
    // image's tween can only have ended with the panel, and the sprite's, on another object, still
    // runs.
    Steps(2);
    EXPECT_FALSE(Tween::IsTweening(image));  // the panel's tweens ended with it
    EXPECT_TRUE(Tween::IsTweening(sprite));
}

TEST_F(TweenTest, PunchSwingsAndComesBackToRest) {
    struct Case {
        float elasticity;
        bool crossesBack;
    };
    // With elasticity 1 the punch swings to both sides of the rest position; with 0 it stays on
    // the side it was pushed to.
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        Engine::Transform* t = NewTransform();
        t->SetLocalPosition({1, 1, 0});
        float high = 0.0f;
        float low = 0.0f;
        Tween::PunchPosition(t, {0, 1, 0}, 1.0f, 4, c.elasticity)
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                // Both extremes are measured from the rest height of 1, so a negative low means
                // the swing crossed over.
                high = std::max(high, t->localPosition().y - 1.0f);
                low = std::min(low, t->localPosition().y - 1.0f);
            });
        Steps(8);
        EXPECT_GT(high, 0.5f);
        EXPECT_EQ(low < -0.1f, c.crossesBack) << c.elasticity;
        EXPECT_EQ(t->localPosition(), (Vector3{1, 1, 0}));
    }
    Engine::Transform* s = NewTransform();
    // Scale and rotation punches run side by side on one transform, and each must return to its
    // own rest value after 0.5 s.
    Tween::PunchScale(s, {0.2f, 0.2f, 0}, 0.5f);
    Tween::PunchRotation(s, {0, 0, 15}, 0.5f);
    Steps(4);
    EXPECT_EQ(s->localScale(), Vector3::one());
    EXPECT_EQ(s->localEulerAngles(), Vector3::zero());
}

TEST_F(TweenTest, SequencesPlayInOrderWithJoinsIntervalsAndCallbacks) {
    Engine::Transform* car = NewTransform();
    std::vector<std::string> calls;
    TweenSequence seq = TweenSequence::Create();
    // The appended parts give move and scale 0 to 0.5, interval to 0.75, callback at 0.75, second
    // move to 1.25, with the inserted callback at 0.125. PrependInterval then shifts all of it by
    // 0.25: the moves start at 0.25 and 1.0, the callbacks fall at 0.375 and 1.0, and the total is
    // 1.5.
    seq.Append(Tween::LocalMove(car, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::Scale(car, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { calls.push_back("after interval"); })
        .Append(Tween::LocalMove(car, {2, 2, 0}, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.125f, [&] { calls.push_back("early"); })
        .PrependInterval(0.25f);
    seq.OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Steps(2);  // still in the prepended interval
    EXPECT_EQ(car->localPosition(), Vector3::zero());
    // At 0.5 s the joined pair is halfway: x from 0 to 2 reads 1 and the scale from 1 to 2 reads
    // 1.5.
    Steps(2);
    EXPECT_EQ(car->localPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(car->localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    Steps(4);  // 1.0 s: the interval is over, the second move is about to start
    EXPECT_EQ(car->localPosition(), (Vector3{2, 0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "after interval"}));
    Steps(2);
    EXPECT_EQ(car->localPosition(), (Vector3{2, 1, 0}));  // started where the first move ended
    Steps(2);
    EXPECT_EQ(car->localPosition(), (Vector3{2, 2, 0}));
    EXPECT_EQ(calls.back(), "done");
    EXPECT_FALSE(Tween::IsAnyTweenRunning());
}

TEST_F(TweenTest, SequenceCompleteAndYoyo) {
    Engine::Transform* t = NewTransform();
    int callbacks = 0;
    TweenSequence seq = TweenSequence::Create();
    seq.Append(Tween::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::LocalMove(t, {1, 1, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; });
    // The second loop plays the whole sequence backwards. At 1.5 s it is back at the 0.5 s mark,
    // where the second move is undone and the first is not yet, hence {1, 0, 0}.
    seq.SetLoops(2, LoopType::Yoyo);
    Steps(12);  // 1.5 s: half way back through the first move... of the yoyo
    EXPECT_EQ(t->localPosition(), (Vector3{1, 0, 0}));
    Steps(4);
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    // The callback ran on the way out and is not repeated on the way back.
    EXPECT_EQ(callbacks, 1);

    Engine::Transform* u = NewTransform();
    int done = 0;
    TweenSequence other = TweenSequence::Create();
    other.Append(Tween::LocalMove(u, {3, 0, 0}, 1.0f))
        .Append(Tween::Scale(u, 0.5f, 1.0f))
        .AppendCallback([&] { ++done; });
    Steps(1);
    // Only an eighth of the first move has played. Complete must carry both tweens to their ends,
    // including the scale that never started, and still run the callback.
    other.Complete();
    EXPECT_EQ(u->localPosition(), (Vector3{3, 0, 0}));
    EXPECT_EQ(u->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(done, 1);
}

// Makes a tween from inside its Update, as a car does when it is released.
class Mover : public Engine::Component {
  public:
    bool go = false;

  protected:
    void Update() override {
        if (go) {
            // Cleared before the tween is made, so one request gives one tween and not one per
            // frame.
            go = false;
            Tween::LocalMove(transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
        }
    }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNext) {
    // One mover updates before the tween runner exists and one after, so each side of the
    // runner's Update is covered.
    Engine::Transform* early = NewTransform("Early");
    auto* first = early->gameObject()->AddComponent<Mover>();
    Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 10.0f);  // the runner appears here
    Engine::Transform* late = NewTransform("Late");
    auto* second = late->gameObject()->AddComponent<Mover>();
    Steps(1);
    first->go = true;
    second->go = true;
    // In this frame both tweens are made, and neither may move yet. The next two steps are 0.25 s
    // of 0.5 s, so both must read 0.5; a tween that had gained a frame from its place in the
    // update order would be further on.
    Steps(1);
    EXPECT_EQ(early->localPosition().x, 0.0f);
    EXPECT_EQ(late->localPosition().x, 0.0f);
    Steps(2);
    EXPECT_EQ(early->localPosition().x, 0.5f);
    EXPECT_EQ(late->localPosition().x, 0.5f);
}

TEST_F(TweenTest, TweensSurviveASceneSwitchAndPausing) {
    Engine::Transform* t = NewTransform();
    // Without this the object would go with the old scene, and its tween with it.
    Engine::Object::DontDestroyOnLoad(t->gameObject());
    Tween tw = Tween::LocalMove(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Steps(2);
    tw.Pause();
    // A paused tween still exists but does not count as running.
    EXPECT_FALSE(Tween::IsAnyTweenRunning());
    Steps(4);
    EXPECT_EQ(t->localPosition().x, 0.25f);
    tw.Play();
    Engine::SceneManager::AddScene(0, "Next", [] {});
    Engine::SceneManager::LoadScene("Next");
    // 0.25 s played before the pause plus six steps of 0.125 s is exactly one second, so neither
    // the pause nor the scene switch may cost or add time.
    Steps(6);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    Engine::SceneManager::ClearScenes();
}

// Uses plain TEST because the fixture would create a runtime. Chained calls and Complete on the
// empty handle must do nothing, and the static queries report no tweens.
TEST(TweenWithoutRuntimeTest, FactoriesGiveEmptyHandles) {
    float v = 0.0f;
    Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetDelay(1);
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(Tween::IsAnyTweenRunning());
    EXPECT_EQ(Tween::KillAll(), 0);
}

}  // namespace
