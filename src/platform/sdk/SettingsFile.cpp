/*
 * Loads and parses a settings file, and reports unknown keys without removing them from the
 * result, so a misspelt key shows in the log.
 */
#include "platform/sdk/SettingsFile.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/SafeFile.h"

namespace Sdk {

std::optional<Engine::Json::Value> ReadSettingsObject(
    const std::filesystem::path& path, std::string_view file,
    std::initializer_list<std::string_view> known) {
    std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) {
        return std::nullopt;
    }
    std::string error;
    std::optional<Engine::Json::Value> json = Engine::Json::Parse(*text, error);
    // Valid JSON of another kind, such as [1, 2], is refused too; it may come without error text,
    // so the colon is added only when there is some.
    if (!json || !json->is_object()) {
        Engine::Debug::LogWarning(path.string() + " is not a JSON object; the defaults stay" +
                                  (error.empty() ? "" : ": " + error));
        return std::nullopt;
    }
    for (const auto& [key, value] : json->items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Engine::Debug::LogWarning(std::string(file) + ": unknown key '" + key + "' ignored");
        }
    }
    return json;
}

}  // namespace Sdk
