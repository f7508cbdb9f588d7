#pragma once

#include <cstdint>

namespace Gameplays::Lotrix {

// How many cells a car can slide in each direction from where it stands. A horizontal car
// always has up = down = 0, a vertical car left = right = 0.
struct Movement {
    int32_t left = 0;
    int32_t right = 0;
    int32_t up = 0;
    int32_t down = 0;

    Movement() = default;
    Movement(int32_t _Left, int32_t _Right, int32_t _Up, int32_t _Down)
        : left(_Left), right(_Right), up(_Up), down(_Down) {}

    int32_t Left() const { return left; }
    int32_t Right() const { return right; }
    int32_t Up() const { return up; }
    int32_t Down() const { return down; }

    bool operator==(const Movement&) const = default;
};

}  // namespace Gameplays::Lotrix
