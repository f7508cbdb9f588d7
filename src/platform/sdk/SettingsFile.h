#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/engine/Json.h"

namespace Sdk {

// The JSON object of a stand-in's settings file at `path`. Nothing when the file is missing, or
// (named in the log) when it is not a JSON object: the caller's defaults then stay. Keys that are
// not among `known` are named in the log, under `file`, and left alone.
std::optional<Engine::Json::Value> ReadSettingsObject(
    const std::filesystem::path& path, std::string_view file,
    std::initializer_list<std::string_view> known);

}  // namespace Sdk
