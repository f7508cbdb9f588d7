#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/JsonFields.h"

// Saved records to JSON and back, the way the save files want them: one object per record with
// its fields in declaration order (see JsonFields.h), nested records and protected values as
// nested objects, lists as arrays, enumerations as their integer value.
//
// Reading is lenient in the way old save files need: a missing key keeps the field's default and
// an unknown key is ignored, so a record can gain or lose fields between versions. A value of the
// wrong kind (text where a number belongs, a number out of the field's range) is an error; it is
// returned, never thrown, naming the path of the bad field. A record that failed to read is left
// partly filled and must be thrown away by the caller.
//
// Absent sub-records (empty std::optional or std::shared_ptr) are written as null; null or a
// missing key reads back as absent. Floats are written in their shortest form that reads back to
// the same number; a non-finite float, which JSON cannot hold, is written as null and reads back
// as NaN; a number beyond a float's range reads as the largest float of its sign. Maps are objects
// keyed by the key's text (numbers and enumerations in decimal).
//
// A field of type Value is kept as it stands, so a record can carry JSON it does not interpret.
//
// A record may have `void OnBeforeSerialize() const` (called before it is written) and
// `void OnAfterDeserialize()` (called after it is read).

namespace Engine::Json {

using Value = nlohmann::ordered_json;

// Empty when a read succeeded; otherwise what was wrong and where, in words for the log.
using ReadError = std::optional<std::string>;

namespace Detail {

struct AnyVisitor {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
concept Record = requires(T& record, AnyVisitor& visitor) {
    record.VisitFields(visitor);
};

template <class T>
concept ConstVisitable = requires(const T& record, AnyVisitor& visitor) {
    record.VisitFields(visitor);
};

template <class T>
concept HasBeforeSerialize = requires(const T& record) {
    record.OnBeforeSerialize();
};

template <class T>
concept HasAfterDeserialize = requires(T& record) {
    record.OnAfterDeserialize();
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// The shortest text of a float that reads back to the same float, as a JSON number.
Value FloatToJson(float number);
Value DoubleToJson(double number);
std::string KindOf(const Value& value);
ReadError Mismatch(const char* expected, const Value& value);
ReadError Prefixed(std::string_view name, const std::string& error);
std::string WithoutEmptyPath(std::string error);

template <class T>
Value Write(const T& value);
template <class T>
ReadError Read(const Value& json, T& out);

template <class T>
std::string KeyText(const T& key) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(key);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::int64_t>(key));
    } else {
        static_assert(Integer<T>, "map keys must be text, integers or enumerations");
        return std::to_string(key);
    }
}

template <class T>
ReadError ParseKey(const std::string& text, T& key) {
    if constexpr (std::is_same_v<T, std::string>) {
        key = text;
        return std::nullopt;
    } else {
        using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                   std::type_identity<T>>::type;
        Number number{};
        const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (status != std::errc() || end != text.data() + text.size()) {
            return ": map key \"" + text + "\" is not a number of the key's kind";
        }
        key = static_cast<T>(number);
        return std::nullopt;
    }
}

struct Writer {
    Value& object;
    template <class F>
    void operator()(std::string_view name, const F& field) {
        object[std::string(name)] = Write(field);
    }
};

struct Reader {
    const Value& object;
    ReadError error;
    template <class F>
    void operator()(std::string_view name, F& field) {
        if (error) {
            return;
        }
        const auto found = object.find(std::string(name));
        if (found == object.end()) {
            return;
        }
        if (auto fieldError = Read(*found, field)) {
            error = Prefixed(name, *fieldError);
        }
    }
};

template <class T>
Value Write(const T& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (Record<T>) {
        if constexpr (HasBeforeSerialize<T>) {
            value.OnBeforeSerialize();
        }
        Value object = Value::object();
        Writer writer{object};
        if constexpr (ConstVisitable<T>) {
            value.VisitFields(writer);
        } else {
            // The writer only reads the fields; records with a hand-written visitor may offer a
            // non-const one only.
            const_cast<T&>(value).VisitFields(writer);
        }
        return object;
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        return value ? Write(*value) : Value(nullptr);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Value(std::string(std::string_view(value)));
    } else if constexpr (std::is_same_v<T, bool>) {
        return Value(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T>) {
        return Value(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleToJson(value);
    } else if constexpr (IsVector<T>::value) {
        Value array = Value::array();
        for (const auto& element : value) {
            array.push_back(Write(static_cast<const typename T::value_type&>(element)));
        }
        return array;
    } else if constexpr (IsMap<T>::value) {
        Value object = Value::object();
        for (const auto& [key, mapped] : value) {
            object[KeyText(key)] = Write(mapped);
        }
        return object;
    } else {
        static_assert(sizeof(T) == 0, "this field kind cannot be saved");
    }
}

template <class T>
ReadError ReadInteger(const Value& json, T& out) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return ": number " + json.dump() + " is out of the field's range";
        }
        out = static_cast<T>(number);
        return std::nullopt;
    }
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (!std::in_range<T>(number)) {
            return ": number " + json.dump() + " is out of the field's range";
        }
        out = static_cast<T>(number);
        return std::nullopt;
    }
    return Mismatch("an integer", json);
}

template <class T>
ReadError Read(const Value& json, T& out) {
    if constexpr (std::is_same_v<T, Value>) {
        out = json;
        return std::nullopt;
    } else if constexpr (Record<T>) {
        if (!json.is_object()) {
            return Mismatch("an object", json);
        }
        Reader reader{json, std::nullopt};
        out.VisitFields(reader);
        if (reader.error) {
            return reader.error;
        }
        if constexpr (HasAfterDeserialize<T>) {
            out.OnAfterDeserialize();
        }
        return std::nullopt;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return std::nullopt;
        }
        typename T::value_type inner{};
        if (auto error = Read(json, inner)) {
            return error;
        }
        out = std::move(inner);
        return std::nullopt;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (json.is_null()) {
            out.reset();
            return std::nullopt;
        }
        // A fresh object: the old one may be shared with owners that must not see a half read.
        auto inner = std::make_shared<typename T::element_type>();
        if (auto error = Read(json, *inner)) {
            return error;
        }
        out = std::move(inner);
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            return Mismatch("text", json);
        }
        out = json.get<std::string>();
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            return Mismatch("true or false", json);
        }
        out = json.get<bool>();
        return std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (auto error = ReadInteger(json, number)) {
            return error;
        }
        out = static_cast<T>(number);
        return std::nullopt;
    } else if constexpr (Integer<T>) {
        return ReadInteger(json, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_null()) {
            out = std::numeric_limits<T>::quiet_NaN();
            return std::nullopt;
        }
        if (!json.is_number()) {
            return Mismatch("a number", json);
        }
        // Beyond the field's range the number saturates: the cast alone would be undefined.
        const double number = json.get<double>();
        constexpr double kMax = static_cast<double>(std::numeric_limits<T>::max());
        out = number > kMax    ? std::numeric_limits<T>::max()
              : number < -kMax ? std::numeric_limits<T>::lowest()
                               : static_cast<T>(number);
        return std::nullopt;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            return Mismatch("a list", json);
        }
        T list;
        list.reserve(json.size());
        for (std::size_t index = 0; index < json.size(); ++index) {
            typename T::value_type element{};
            if (auto error = Read(json[index], element)) {
                return Prefixed("[" + std::to_string(index) + "]", *error);
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return std::nullopt;
    } else if constexpr (IsMap<T>::value) {
        if (!json.is_object()) {
            return Mismatch("an object", json);
        }
        T map;
        for (const auto& [keyText, mapped] : json.items()) {
            typename T::key_type key{};
            if (auto error = ParseKey(keyText, key)) {
                return error;
            }
            typename T::mapped_type value{};
            if (auto error = Read(mapped, value)) {
                return Prefixed(keyText, *error);
            }
            map.insert_or_assign(std::move(key), std::move(value));
        }
        out = std::move(map);
        return std::nullopt;
    } else {
        static_assert(sizeof(T) == 0, "this field kind cannot be read");
    }
}

}  // namespace Detail

// The JSON form of a record or value.
template <class T>
Value ToJson(const T& value) {
    return Detail::Write(value);
}

// Compact JSON text (no indentation), as the save files hold it. Text that is not valid UTF-8 is
// written with replacement characters rather than failing the save.
std::string Dump(const Value& value);

template <class T>
std::string ToText(const T& value) {
    return Dump(ToJson(value));
}

// Reads `json` into `out` (see the rules at the top of this file).
template <class T>
[[nodiscard]] ReadError FromJson(const Value& json, T& out) {
    auto error = Detail::Read(json, out);
    if (error) {
        return Detail::WithoutEmptyPath(std::move(*error));
    }
    return std::nullopt;
}

// Parses JSON text; empty with `error` set when the text is not JSON.
std::optional<Value> Parse(std::string_view text, std::string& error);

// Parses JSON text and reads it into `out`.
template <class T>
[[nodiscard]] ReadError FromText(std::string_view text, T& out) {
    std::string error;
    auto json = Parse(text, error);
    if (!json) {
        return error;
    }
    return FromJson(*json, out);
}

}  // namespace Engine::Json
