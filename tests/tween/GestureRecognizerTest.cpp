/*
 * Feeds hand-written pointer events into a gesture recognizer and checks which gestures its
 * subscribers hear. A press opens a gesture, moves while pressed report swipes, and the release
 * reports the whole touch and closes it; events outside a press are dropped. Events arrive either
 * one call at a time or as a frame's batch through Feed, which merges moves. Each subscription is
 * held in a local variable while events are sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/GestureRecognizer.h"

namespace {

using Engine::Gesture;
using Engine::GestureRecognizer;
using Engine::SwipeDirection;
using Engine::Vector2;

TEST(GestureTest, DirectionComesFromTheDominantAxis) {
    struct Case {
        Vector2 movement;
        SwipeDirection expected;
    };
    // Screen y grows downwards, so {1, -3} is Up. On a tie such as {2, 2} the horizontal axis
    // wins, and no movement gives None.
    const Case cases[] = {
        {{5, 1}, SwipeDirection::Right}, {{-5, 4}, SwipeDirection::Left},
        {{1, -3}, SwipeDirection::Up},   {{-2, 3}, SwipeDirection::Down},
        {{2, 2}, SwipeDirection::Right}, {{0, 0}, SwipeDirection::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Gesture::DirectionOf(c.movement), c.expected)
            << c.movement.x << "," << c.movement.y;
    }
}

TEST(GestureRecognizerTest, ReportsSwipesWhileMovingAndTheTouchUp) {
    GestureRecognizer touch;
    std::vector<Gesture> swipes;
    std::vector<Gesture> ups;
    auto s1 = touch.swiped.Subscribe([&](const Gesture& g) { swipes.push_back(g); });
    auto s2 = touch.touchUp.Subscribe([&](const Gesture& g) { ups.push_back(g); });

    touch.OnPointerMove({1, 1});  // not pressed: nothing
    touch.OnPointerDown({10, 10});
    touch.OnPointerMove({14, 11});
    touch.OnPointerMove({14, 11});  // held still: nothing new
    touch.OnPointerMove({13, 4});
    touch.OnPointerUp({12, 2});
    touch.OnPointerUp({0, 0});  // already up: nothing

    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[0].direction, SwipeDirection::Right);
    EXPECT_EQ(swipes[0].position, (Vector2{14, 11}));
    EXPECT_EQ(swipes[0].startPosition, (Vector2{10, 10}));
    EXPECT_EQ(swipes[1].direction, SwipeDirection::Up);  // towards the top of the screen
    // A swipe's delta runs from the previous reported position: 13 - 14 = -1 and 4 - 11 = -7.
    EXPECT_EQ(swipes[1].delta, (Vector2{-1, -7}));
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].position, (Vector2{12, 2}));
    // The release measures from the press instead: 12 - 10 = 2 and 2 - 10 = -8.
    EXPECT_EQ(ups[0].delta, (Vector2{2, -8}));
    EXPECT_EQ(ups[0].direction, SwipeDirection::Up);
    EXPECT_FALSE(touch.isTouching());
}

TEST(GestureRecognizerTest, ANewPressStartsOverAndCancelForgets) {
    GestureRecognizer& touch = GestureRecognizer::Main();
    std::vector<Gesture> ups;
    auto sub = touch.touchUp.Subscribe([&](const Gesture& g) { ups.push_back(g); });
    touch.OnPointerDown({0, 0});
    touch.OnPointerDown({50, 50});  // the release of the first was lost
    touch.OnPointerUp({50, 60});
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].startPosition, (Vector2{50, 50}));
    EXPECT_EQ(ups[0].direction, SwipeDirection::Down);
    touch.OnPointerDown({0, 0});
    // Cancel ends the press without a touchUp, so the release after it finds nothing to report and
    // the count stays at 1.
    touch.Cancel();
    touch.OnPointerUp({0, 0});
    EXPECT_EQ(ups.size(), 1u);
}

TEST(GestureRecognizerTest, AFramesMovesMakeOneSwipe) {
    using Kind = Engine::PointerEvent::Kind;
    GestureRecognizer touch;
    std::vector<std::string> seen;
    auto note = [&seen](const char* what) {
        return [&seen, what](const Gesture& g) {
            seen.push_back(std::string(what) + " " +
                           std::to_string(static_cast<int>(g.position.x)));
        };
    };
    auto s1 = touch.touchDown.Subscribe(note("down"));
    auto s2 = touch.swiped.Subscribe(note("swipe"));
    auto s3 = touch.touchUp.Subscribe(note("up"));
    const std::vector<Engine::PointerEvent> frame1 = {
        {Kind::Move, {1, 0}}, {Kind::Down, {2, 0}}, {Kind::Move, {3, 0}}, {Kind::Move, {4, 0}}};
    const std::vector<Engine::PointerEvent> frame2 = {
        {Kind::Move, {5, 0}}, {Kind::Up, {6, 0}}, {Kind::Move, {7, 0}}};
    // The move to 1 comes before the press and is dropped; 3 and 4 merge into one swipe at 4. In
    // the next frame the pending move to 5 must be reported before the release at 6.
    touch.Feed(frame1);
    touch.Feed(frame2);
    touch.Feed({});
    EXPECT_EQ(seen, (std::vector<std::string>{"down 2", "swipe 4", "swipe 5", "up 6"}));
}

}  // namespace
