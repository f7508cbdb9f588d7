#pragma once

#include <cstdlib>

namespace LevelTools {

// A whole decimal number within [low, high], and nothing after it.
inline bool ReadNumber(const char* text, long low, long high, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && out >= low && out <= high;
}

}  // namespace LevelTools
