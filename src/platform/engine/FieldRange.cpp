/*
 * Moves an out-of-range number to its nearest bound in place and logs one warning with the old
 * value, the range and the value now used. A number already in range is left untouched and logs
 * nothing.
 */
#include "platform/engine/FieldRange.h"

#include <cmath>
#include <sstream>
#include <string>

#include "platform/engine/Debug.h"

namespace Engine::Json {
namespace {

template <class T>
void Warn(std::string_view field, T was, T low, T high, T now) {
    std::ostringstream line;
    line << "saved " << field << " " << was << " is out of its range " << low << " to " << high
         << "; " << now << " is used";
    Debug::LogWarning(line.str());
}

}  // namespace

void KeepInRange(std::string_view field, float& value, float low, float high, float fallback) {
    const float was = value;
    // Tested first because NaN compares false with both bounds and would otherwise pass as in
    // range.
    if (std::isnan(value)) {
        value = fallback;
    } else if (value < low) {
        value = low;
    } else if (value > high) {
        value = high;
    } else {
        return;
    }
    Warn(field, was, low, high, value);
}

void KeepInRange(std::string_view field, std::int32_t& value, std::int32_t low, std::int32_t high) {
    if (value >= low && value <= high) {
        return;
    }
    const std::int32_t was = value;
    value = value < low ? low : high;
    Warn(field, was, low, high, value);
}

}  // namespace Engine::Json
