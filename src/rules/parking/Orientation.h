#pragma once

#include <cstdint>

namespace Gameplays::Lotrix {

// The axis a car lies and slides along. Stored in level data as 0 or 1.
enum class Orientation : int32_t { Horizontal = 0, Vertical = 1 };

}  // namespace Gameplays::Lotrix
