#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/JsonFields.h"

namespace MyManager::Utilities::SafeValue {

// A flag kept as key * 2 (true) or -(key * 2) (false). Its keys are never 0: under a zero key
// both forms are 0 and a false flag would read as true. A default-constructed value has no key.
class SafeBool {
  public:
    static constexpr std::int32_t _value_ProtectLevel = 2;

    SafeBool() = default;
    // Draws a key; also the implicit conversion from a plain flag.
    SafeBool(bool value);  // NOLINT(google-explicit-constructor)

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    // Decodes the flag (drawing a key first when there is none) and mirrors it in `_value`.
    bool Value();
    void SetValue(bool value);

    // Same flag under a freshly drawn key; returns a copy of the updated value.
    SafeBool ReEncode();

    // "True" or "False".
    std::string ToString() const;

    // Decodes a copy; a keyless copy gets a key of its own, this value is untouched.
    operator bool() const;  // NOLINT(google-explicit-constructor)

    LOTRIX_RECORD_FIELDS(_isInitialized, _value, _value_Encode, _value_Key)

  private:
    void Initialized();
    bool Decode() const;

    bool _isInitialized = false;
    bool _value = false;
    std::int32_t _value_Encode = 0;
    std::int32_t _value_Key = 0;
};

}  // namespace MyManager::Utilities::SafeValue
