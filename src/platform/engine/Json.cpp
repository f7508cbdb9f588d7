#include "platform/engine/Json.h"

#include <cmath>

namespace Engine::Json {
namespace Detail {

std::vector<std::string_view> SplitFieldNames(std::string_view list) {
    std::vector<std::string_view> names;
    constexpr std::string_view kBlank = " \t\r\n";
    while (!list.empty()) {
        const auto comma = list.find(',');
        auto name = list.substr(0, comma);
        const auto first = name.find_first_not_of(kBlank);
        const auto last = name.find_last_not_of(kBlank);
        names.push_back(first == std::string_view::npos ? std::string_view()
                                                        : name.substr(first, last - first + 1));
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return names;
}

Value FloatToJson(float number) {
    if (!std::isfinite(number)) {
        return nullptr;
    }
    // The shortest decimal form of the float, held as the nearest double so that the JSON
    // writer prints it short too ("0.1", not "0.10000000149011612"). Should the double ever
    // round back to a different float, the exact widening is kept instead.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), number);
    double widened = 0;
    std::from_chars(text, written.ptr, widened);
    if (static_cast<float>(widened) != number) {
        widened = static_cast<double>(number);
    }
    return widened;
}

Value DoubleToJson(double number) {
    if (!std::isfinite(number)) {
        return nullptr;
    }
    return number;
}

std::string KindOf(const Value& value) {
    return value.type_name();
}

ReadError Mismatch(const char* expected, const Value& value) {
    return std::string(": expected ") + expected + ", found " + KindOf(value);
}

// Errors carry their path in front: ": message" at the bad value, then "_field", "[index]" and
// "_record._field" as they travel up.
ReadError Prefixed(std::string_view name, const std::string& error) {
    const bool joined = !error.empty() && (error.front() == ':' || error.front() == '[');
    return std::string(name) + (joined ? "" : ".") + error;
}

std::string WithoutEmptyPath(std::string error) {
    if (error.starts_with(": ")) {
        error.erase(0, 2);
    }
    return error;
}

}  // namespace Detail

std::string Dump(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::optional<Value> Parse(std::string_view text, std::string& error) {
    try {
        return Value::parse(text);
    } catch (const Value::exception& failure) {
        error = std::string("not JSON: ") + failure.what();
        return std::nullopt;
    }
}

}  // namespace Engine::Json
