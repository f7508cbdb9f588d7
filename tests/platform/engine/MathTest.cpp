/*
 * Checks the maths helpers at their edges, using a table of named cases for the scalar functions
 * and direct checks for colours, rectangles and vectors.
 */
#include <gtest/gtest.h>

#include "platform/engine/Math.h"

namespace {

TEST(MathTest, HelpersMatchTheGameEngineTheyStandIn) {
    using namespace Engine::Mathf;
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    // Worked values: Repeat(-0.5, 2) adds one length and gives 1.5, PingPong(1.5, 1) turns back at
    // 1 and gives 0.5. A half rounds up, 2.5 to 3, and FloorToInt goes down, not towards zero.
    for (const Case& c : {Case{"Lerp clamps", Lerp(0, 10, 1.5f), 10},
                          Case{"InverseLerp", InverseLerp(2, 4, 3), 0.5f},
                          Case{"InverseLerp of an empty range", InverseLerp(2, 2, 3), 0},
                          Case{"MoveTowards stops on target", MoveTowards(0, 1, 5), 1},
                          Case{"MoveTowards down", MoveTowards(1, 0, 0.25f), 0.75f},
                          Case{"Repeat of a negative", Repeat(-0.5f, 2), 1.5f},
                          Case{"PingPong rising", PingPong(0.5f, 1), 0.5f},
                          Case{"PingPong falling", PingPong(1.5f, 1), 0.5f},
                          Case{"RoundToInt", static_cast<float>(RoundToInt(2.5f)), 3},
                          Case{"FloorToInt", static_cast<float>(FloorToInt(-0.5f)), -1}}) {
        EXPECT_NEAR(c.got, c.expected, 1e-5f) << c.what;
    }
    EXPECT_EQ(Engine::Color::FromBytes(255, 0, 51).b, 0.2f);
    EXPECT_TRUE((Engine::Rect{0, 0, 2, 1}.Contains({0, 0})));
    // The left and top or bottom edge at 0 belongs to the rectangle, but x = 2 on the far side
    // does not.
    EXPECT_FALSE((Engine::Rect{0, 0, 2, 1}.Contains({2, 0.5f})));
    EXPECT_EQ(Engine::Vector2(3, 4).normalized() * 5.0f, Engine::Vector2(3, 4));
    // A zero vector has no direction and stays zero, with no division by its length.
    EXPECT_EQ(Engine::Vector2::zero().normalized(), Engine::Vector2::zero());
}

}  // namespace
