#include "core/Utilities/SafeValue/SafeBool.h"

#include "core/Utilities/SafeValue/SafeValueKey.h"

namespace MyManager::Utilities::SafeValue {
namespace {

// A zero key would make true and false encode alike, so it is drawn again. A source that only
// ever yields 0 (a scripted test source) falls back to 1 rather than spinning.
std::int32_t DrawKey() {
    for (int attempt = 0; attempt < 64; ++attempt) {
        if (const auto key = SafeValueKey::Draw(); key != 0) {
            return key;
        }
    }
    return 1;
}

std::int32_t Encode(std::int32_t key, bool value) {
    const auto twice = static_cast<std::uint32_t>(key) * 2u;
    return static_cast<std::int32_t>(value ? twice : 0u - twice);
}

}  // namespace

SafeBool::SafeBool(bool value) : _isInitialized(true), _value(value), _value_Key(DrawKey()) {
    _value_Encode = Encode(_value_Key, value);
}

void SafeBool::Initialized() {
    if (!_isInitialized) {
        _value_Key = DrawKey();
        _isInitialized = true;
    }
}

bool SafeBool::Decode() const {
    return _value_Encode / 2 == _value_Key;
}

bool SafeBool::Value() {
    Initialized();
    _value = Decode();
    return _value;
}

void SafeBool::SetValue(bool value) {
    Initialized();
    _value = value;
    _value_Encode = Encode(_value_Key, value);
}

SafeBool SafeBool::ReEncode() {
    Initialized();
    const bool value = Decode();
    _value_Key = DrawKey();
    _value_Encode = Encode(_value_Key, value);
    return *this;
}

std::string SafeBool::ToString() const {
    return static_cast<bool>(*this) ? "True" : "False";
}

SafeBool::operator bool() const {
    SafeBool copy = *this;
    return copy.Value();
}

}  // namespace MyManager::Utilities::SafeValue
