#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/JsonFields.h"

namespace MyManager::Utilities::SafeValue {

// A 32-bit integer kept mixed with a key drawn at run time: memory holds key + value * 2, and the
// plain `_value` beside it is only a mirror that nothing reads back. Arithmetic wraps at 32 bits,
// so values outside [-2^30, 2^30) do not survive. A default-constructed value has no key yet.
class SafeInt {
  public:
    static constexpr std::int32_t _value_ProtectLevel = 2;

    SafeInt() = default;
    // Draws a key; also the implicit conversion from a plain number, so every assignment of a
    // number draws a new key.
    SafeInt(std::int32_t value);  // NOLINT(google-explicit-constructor)

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    // Decodes the value (drawing a key first when there is none) and mirrors it in `_value`.
    std::int32_t Value();
    void SetValue(std::int32_t value);

    // Same number under a freshly drawn key; returns a copy of the updated value.
    SafeInt ReEncode();

    // Decimal text of the decoded number.
    std::string ToString() const;

    // Decodes a copy; a keyless copy gets a key of its own, this value is untouched.
    operator std::int32_t() const;  // NOLINT(google-explicit-constructor)

    LOTRIX_RECORD_FIELDS(_isInitialized, _value, _value_Encode, _value_Key)

  private:
    void Initialized();
    std::int32_t Decode() const;

    bool _isInitialized = false;
    std::int32_t _value = 0;
    std::int32_t _value_Encode = 0;
    std::int32_t _value_Key = 0;
};

}  // namespace MyManager::Utilities::SafeValue
