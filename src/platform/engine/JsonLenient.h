#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace Engine::Json {

namespace Detail {
// Reads each field on its own; see ReadLeniently.
struct LenientReader {
    const Value& json;
    const std::function<void(const std::string&)>& warn;
    std::set<std::string, std::less<>> known;

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        known.emplace(name);
        const auto it = json.find(std::string(name));
        if (it == json.end()) {
            return;
        }
        Field value = field;
        if (auto error = FromJson(*it, value)) {
            if (warn) {
                warn("'" + std::string(name) + "' ignored: " + *error);
            }
            return;
        }
        field = std::move(value);
    }
};
}  // namespace Detail

// Reads untrusted JSON (an answer from a web service, a remote document) into a record one key
// at a time: a key of the wrong kind keeps the field's current value, an unknown key is left
// out, and each is reported to `warn` (when given). False, with nothing read, when `json` is not
// an object.
template <class Record>
bool ReadLeniently(const Value& json, Record& record,
                   const std::function<void(const std::string&)>& warn = {}) {
    if (!json.is_object()) {
        return false;
    }
    Detail::LenientReader reader{json, warn, {}};
    record.VisitFields(reader);
    if (warn) {
        for (const auto& [key, value] : json.items()) {
            if (!reader.known.contains(key)) {
                warn("unknown key '" + key + "' ignored");
            }
        }
    }
    return true;
}

}  // namespace Engine::Json
