#include "platform/engine/PlayerPrefs.h"

#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace Engine {
namespace {
std::mutex prefsMutex;
std::map<std::string, int, std::less<>> values;
std::filesystem::path file;
bool dirty = false;

// Parses the file; false when it is not an object of whole numbers that fit an int.
bool Parse(const std::string& text, std::map<std::string, int, std::less<>>& out) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_number_integer()) {
            return false;
        }
        const auto number = value.get<int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        out[key] = static_cast<int>(number);
    }
    return true;
}

void MoveAside(const std::filesystem::path& broken) {
    std::error_code ec;
    std::filesystem::path target = broken.string() + ".corrupt";
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = broken.string() + ".corrupt-" + std::to_string(n);
    }
    std::filesystem::rename(broken, target, ec);
    if (ec) {
        Debug::LogError("cannot move the broken preferences aside: " + ec.message());
    } else {
        Debug::LogError("preferences file " + broken.string() + " was unreadable; kept as " +
                        target.string() + ", starting with empty preferences");
    }
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(prefsMutex);
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    std::lock_guard lock(prefsMutex);
    auto [at, added] = values.try_emplace(std::string(key), value);
    if (added || at->second != value) {
        at->second = value;
        dirty = true;
    }
}

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(prefsMutex);
    return values.find(key) != values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(prefsMutex);
    const auto found = values.find(key);
    if (found != values.end()) {
        values.erase(found);
        dirty = true;
    }
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(prefsMutex);
    if (!values.empty()) {
        values.clear();
        dirty = true;
    }
}

WriteError PlayerPrefs::Save() {
    std::lock_guard lock(prefsMutex);
    if (!dirty || file.empty()) {
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        json[key] = value;
    }
    WriteError error = WriteFileAtomically(file, json.dump(2) + "\n");
    if (error) {
        Debug::LogError("cannot save preferences: " + *error);
    } else {
        dirty = false;
    }
    return error;
}

void PlayerPrefs::Load(const std::filesystem::path& path) {
    std::lock_guard lock(prefsMutex);
    values.clear();
    dirty = false;
    file = path;
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        return;
    }
    std::map<std::string, int, std::less<>> loaded;
    if (Parse(*text, loaded)) {
        values = std::move(loaded);
        return;
    }
    MoveAside(path);
}

void PlayerPrefs::Reset() {
    std::lock_guard lock(prefsMutex);
    values.clear();
    dirty = false;
    file.clear();
}

std::filesystem::path PlayerPrefs::filePath() {
    std::lock_guard lock(prefsMutex);
    return file;
}

}  // namespace Engine
