/*
 * Stores an integer as its double plus a drawn key, with wrap-around arithmetic. Reads decode the
 * stored sum, and writes encode under the key already held, which changes only in ReEncode once
 * drawn.
 */
#include "core/Utilities/SafeValue/SafeInt.h"

#include "core/Utilities/SafeValue/SafeValueKey.h"

namespace MyManager::Utilities::SafeValue {
namespace {

// Two's-complement wrap-around, done in unsigned arithmetic where overflow is defined.
std::int32_t Encode(std::int32_t key, std::int32_t value) {
    // With key 7 and value 5 this stores 17. Doubling drops the top bit, so values from -2^30 to
    // 2^30 - 1 read back unchanged.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(key) +
                                     static_cast<std::uint32_t>(value) * 2u);
}

}  // namespace

SafeInt::SafeInt(std::int32_t value)
    : _isInitialized(true), _value(value), _value_Key(SafeValueKey::Draw()) {
    _value_Encode = Encode(_value_Key, value);
}

void SafeInt::Initialized() {
    if (!_isInitialized) {
        _value_Key = SafeValueKey::Draw();
        _isInitialized = true;
    }
}

std::int32_t SafeInt::Decode() const {
    // Unsigned subtraction undoes a wrapped sum: key 2147483647 and value 1 store -2147483647, and
    // the difference is still 2.
    const auto twice = static_cast<std::int32_t>(static_cast<std::uint32_t>(_value_Encode) -
                                                 static_cast<std::uint32_t>(_value_Key));
    return twice / 2;  // truncates toward zero
}

std::int32_t SafeInt::Value() {
    Initialized();
    // Overwrites the plain mirror, so a change made to _value alone does not survive a read.
    _value = Decode();
    return _value;
}

void SafeInt::SetValue(std::int32_t value) {
    Initialized();
    _value = value;
    _value_Encode = Encode(_value_Key, value);
}

SafeInt SafeInt::ReEncode() {
    Initialized();
    // Must precede the new key: 17 under key 7 gives 5, which key 20 then stores as 30.
    const auto value = Decode();
    _value_Key = SafeValueKey::Draw();
    _value_Encode = Encode(_value_Key, value);
    return *this;
}

std::string SafeInt::ToString() const {
    return std::to_string(static_cast<std::int32_t>(*this));
}

SafeInt::operator std::int32_t() const {
    SafeInt copy = *this;
    return copy.Value();
}

}  // namespace MyManager::Utilities::SafeValue
