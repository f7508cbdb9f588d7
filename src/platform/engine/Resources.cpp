/*
 * Turns resource paths into files below a root folder and keeps what it reads in two maps, one of
 * raw text and one of parsed JSON, keyed by the resolved file path. A load first resolves the
 * path, then takes the mutex and looks in its map, and reads the disk on a miss. The same mutex
 * guards the root override, so a path must be resolved before it is locked.
 */
#include "platform/engine/Resources.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/SafeFile.h"

namespace Engine {
namespace {
std::mutex cacheMutex;
std::optional<std::filesystem::path> rootOverride;
std::map<std::string, std::shared_ptr<const std::string>> texts;
std::map<std::string, std::shared_ptr<const nlohmann::json>> jsons;

// Works on the path's text alone: any ".." part is refused, even one that would stay inside, such
// as "a/../b".
bool StaysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute()) {
        return false;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

template <class Map>
size_t DropUnused(Map& map) {
    // A count of 1 means the map holds the last reference. Callers get their copies under
    // cacheMutex, so an unheld entry can't be handed out meanwhile.
    return std::erase_if(map, [](const auto& entry) { return entry.second.use_count() == 1; });
}
}  // namespace

std::filesystem::path Resources::root() {
    std::lock_guard lock(cacheMutex);
    return rootOverride ? *rootOverride : std::filesystem::path(LOTRIX_ASSETS_DIR);
}

void Resources::SetRoot(std::filesystem::path folder) {
    {
        std::lock_guard lock(cacheMutex);
        if (folder.empty()) {
            rootOverride.reset();
        } else {
            rootOverride = std::move(folder);
        }
    }
    // Called after the lock is released, since ClearCache takes the same non-recursive mutex.
    ClearCache();
}

std::optional<std::filesystem::path> Resources::Resolve(
    std::string_view path, std::initializer_list<std::string_view> extensions) {
    const std::filesystem::path relative(path);
    if (!StaysInside(relative)) {
        return std::nullopt;
    }
    const std::filesystem::path base = root() / relative;
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) {
        return base;
    }
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = base;
        // Appends and doesn't replace, so a dot in the name survives: "a.b" becomes "a.b.json".
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view path) {
    const auto file = Resolve(path, {".txt", ".json", ".bytes"});
    if (!file) {
        return nullptr;
    }
    std::lock_guard lock(cacheMutex);
    auto& slot = texts[file->string()];
    if (!slot) {
        std::optional<std::string> bytes = ReadWholeFile(*file);
        if (!bytes) {
            // The lookup above already made an empty slot; left in place, it would be counted by
            // cachedCount.
            texts.erase(file->string());
            return nullptr;
        }
        slot = std::make_shared<const std::string>(std::move(*bytes));
    }
    return slot;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    const auto file = Resolve(path, {".json"});
    if (!file) {
        return nullptr;
    }
    std::lock_guard lock(cacheMutex);
    const std::string key = file->string();
    if (auto found = jsons.find(key); found != jsons.end()) {
        return found->second;
    }
    const std::optional<std::string> bytes = ReadWholeFile(*file);
    if (!bytes) {
        return nullptr;
    }
    // With exceptions turned off, bad input yields a discarded value. It isn't cached, so the next
    // call reads the file again.
    nlohmann::json parsed = nlohmann::json::parse(*bytes, nullptr, false);
    if (parsed.is_discarded()) {
        Debug::LogError("resource " + key + " is not valid JSON");
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    jsons[key] = shared;
    return shared;
}

size_t Resources::UnloadUnusedAssets() {
    size_t released = 0;
    {
        std::lock_guard lock(cacheMutex);
        released = DropUnused(texts) + DropUnused(jsons);
    }
    // Raised with the mutex free, so a handler may call back into Resources.
    unloadingUnusedAssets().Raise();
    return released;
}

Event<>& Resources::unloadingUnusedAssets() {
    static Event<> event;
    return event;
}

size_t Resources::cachedCount() {
    std::lock_guard lock(cacheMutex);
    return texts.size() + jsons.size();
}

void Resources::ClearCache() {
    std::lock_guard lock(cacheMutex);
    texts.clear();
    jsons.clear();
}

}  // namespace Engine
