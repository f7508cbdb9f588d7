#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

// Saved values that came back from a file outside the range their field can hold (a volume of
// 1e300, a star count of -7, a level result no one knows). A record checks its fields after it
// was read (OnAfterDeserialize) and brings each one back into range, with one warning line that
// names the field, so that the value is used and written back sound instead of being kept
// silently. Light on purpose, like JsonFields.h.
namespace Engine::Json {

// `value` clamped to [low, high]; a value that is not a number at all becomes `fallback`.
void KeepInRange(std::string_view field, float& value, float low, float high, float fallback);
void KeepInRange(std::string_view field, std::int32_t& value, std::int32_t low, std::int32_t high);

template <class Enum>
requires std::is_enum_v<Enum> && std::is_same_v<std::underlying_type_t<Enum>, std::int32_t>
void KeepInRange(std::string_view field, Enum& value, Enum low, Enum high) {
    auto number = static_cast<std::int32_t>(value);
    KeepInRange(field, number, static_cast<std::int32_t>(low), static_cast<std::int32_t>(high));
    value = static_cast<Enum>(number);
}

}  // namespace Engine::Json
