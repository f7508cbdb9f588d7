/*
 * Stores a float as twice its value plus a drawn key. Reads decode that sum and refresh _value,
 * which is never the source; writes encode under the current key.
 */
#include "core/Utilities/SafeValue/SafeFloat.h"

#include <charconv>

#include "core/Utilities/SafeValue/SafeValueKey.h"

namespace MyManager::Utilities::SafeValue {
namespace {

float Encode(float key, float value) {
    // With key 3 and value 1.5 this stores 6; Decode takes 6 - 3 = 3 and halves it to 1.5. A key
    // far larger than the value costs low-order digits.
    const float twice = value + value;
    return twice + key;
}

float DrawKey() {
    return static_cast<float>(SafeValueKey::Draw());
}

}  // namespace

SafeFloat::SafeFloat(float value) : _isInitialized(true), _value(value), _value_Key(DrawKey()) {
    _value_Encode = Encode(_value_Key, value);
}

void SafeFloat::Initialized() {
    if (!_isInitialized) {
        _value_Key = DrawKey();
        _isInitialized = true;
    }
}

float SafeFloat::Decode() const {
    const float twice = _value_Encode - _value_Key;
    return twice * 0.5f;
}

float SafeFloat::Value() {
    Initialized();
    _value = Decode();
    return _value;
}

void SafeFloat::SetValue(float value) {
    Initialized();
    _value = value;
    _value_Encode = Encode(_value_Key, value);
}

SafeFloat SafeFloat::ReEncode() {
    Initialized();
    // Decode before drawing: the old sum is readable only with the old key.
    const float value = Decode();
    _value_Key = DrawKey();
    _value_Encode = Encode(_value_Key, value);
    return *this;
}

std::string SafeFloat::ToString() const {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), static_cast<float>(*this));
    // to_chars writes no terminator, so the end pointer sets the length.
    return std::string(text, written.ptr);
}

SafeFloat::operator float() const {
    SafeFloat copy = *this;
    return copy.Value();
}

}  // namespace MyManager::Utilities::SafeValue
