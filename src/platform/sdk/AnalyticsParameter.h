#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Sdk {

// One named value of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

}  // namespace Sdk
