#pragma once

#include <string>

#include "platform/engine/JsonFields.h"

namespace MyManager::Utilities::SafeValue {

// A single-precision number kept as value + value + key, the key being a drawn integer held as a
// float. Reads back the number up to the rounding of that sum. A default-constructed value has no
// key yet.
class SafeFloat {
  public:
    static constexpr float _value_ProtectLevel = 2.0f;

    SafeFloat() = default;
    // Draws a key; also the implicit conversion from a plain number.
    SafeFloat(float value);  // NOLINT(google-explicit-constructor)

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    // Decodes the value (drawing a key first when there is none) and mirrors it in `_value`.
    float Value();
    void SetValue(float value);

    // Same number under a freshly drawn key; returns a copy of the updated value.
    SafeFloat ReEncode();

    // Shortest decimal text that reads back to the decoded number.
    std::string ToString() const;

    // Decodes a copy; a keyless copy gets a key of its own, this value is untouched.
    operator float() const;  // NOLINT(google-explicit-constructor)

    LOTRIX_RECORD_FIELDS(_isInitialized, _value, _value_Encode, _value_Key)

  private:
    void Initialized();
    float Decode() const;

    bool _isInitialized = false;
    float _value = 0;
    float _value_Encode = 0;
    float _value_Key = 0;
};

}  // namespace MyManager::Utilities::SafeValue
