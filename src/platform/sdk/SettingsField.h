#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"

namespace Sdk {

// Reads `key` of a settings file's JSON into `field` when it is there and of the field's type;
// a value of another type is named in the log (with the file) and the field keeps what it had.
template <class T>
void TakeSettingsField(const Engine::Json::Value& json, std::string_view file, const char* key,
                       T& field) {
    if (!json.contains(key)) {
        return;
    }
    T value = field;
    if (auto error = Engine::Json::FromJson(json.at(key), value)) {
        Engine::Debug::LogWarning(std::string(file) + ": '" + key + "' ignored: " + *error);
        return;
    }
    field = std::move(value);
}

// A duration or a count that makes no sense (negative, not a number, over an hour) goes back to
// `fallback`, named in the log with the file.
template <class T>
void KeepSettingSane(T& field, T fallback, std::string_view file, const char* key) {
    if (!(field >= T{0}) || field > T{3600}) {
        Engine::Debug::LogWarning(std::string(file) + ": '" + key +
                                  "' out of range; the default stays");
        field = fallback;
    }
}

}  // namespace Sdk
