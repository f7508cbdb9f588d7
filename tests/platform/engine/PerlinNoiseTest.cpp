// The gradient noise behind the camera shakes: bounded, smooth, repeatable, and not flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/PerlinNoise.h"

namespace {

using Engine::Mathf::PerlinNoise;

TEST(PerlinNoise, StaysWithinZeroAndOneAndUsesMostOfThatRange) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // Negative and large coordinates too: the lattice wraps.
            const float x = -300.0f + static_cast<float>(i) * 3.37f;
            const float y = -50.0f + static_cast<float>(j) * 0.731f;
            const float v = PerlinNoise(x, y);
            ASSERT_GE(v, 0.0f) << x << ", " << y;
            ASSERT_LE(v, 1.0f) << x << ", " << y;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
}

TEST(PerlinNoise, ChangesContinuouslyAcrossCellEdges) {
    // A step of 1/1000 of a cell moves the value by far less than a cell's swing; the steps
    // cross many lattice lines on the way.
    constexpr float kStep = 0.001f;
    float largest = 0.0f;
    for (int row = 0; row < 8; ++row) {
        const float y = 0.37f + 1.3f * static_cast<float>(row);
        float previous = PerlinNoise(-5.0f, y);
        for (int i = 1; i <= 20000; ++i) {
            const float x = -5.0f + kStep * static_cast<float>(i);
            const float now = PerlinNoise(x, y);
            largest = std::max(largest, std::fabs(now - previous));
            previous = now;
        }
    }
    EXPECT_LT(largest, 0.01f);
    EXPECT_GT(largest, 0.0f);
}

TEST(PerlinNoise, IsTheSameForTheSameInputsAndHalfOnTheLattice) {
    EXPECT_EQ(PerlinNoise(12.345f, 0.5f), PerlinNoise(12.345f, 0.5f));
    EXPECT_NE(PerlinNoise(0.5f, 0.5f), PerlinNoise(1.5f, 0.5f));
    for (float x : {0.0f, 3.0f, -7.0f, 255.0f, 256.0f}) {
        EXPECT_FLOAT_EQ(PerlinNoise(x, 2.0f), 0.5f) << x;
    }
    EXPECT_FLOAT_EQ(PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise(std::numeric_limits<float>::infinity(), 1.0f), 0.5f);
}

}  // namespace
