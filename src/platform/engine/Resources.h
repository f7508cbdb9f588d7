#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace Engine {

// Built-in content by path below the assets folder, as "Gameplay/Lotrix/Levels/Level (3)":
// the extension may be left out. Loaded files are cached and shared; a cache entry nothing
// else holds any more is released by UnloadUnusedAssets.
class Resources {
  public:
    // The assets folder (LOTRIX_ASSETS_DIR unless set; an empty path restores that).
    static std::filesystem::path root();
    static void SetRoot(std::filesystem::path folder);

    // The file a resource path names: the exact file, else the first of `extensions` added.
    // Empty for missing files and for paths that leave the assets folder (absolute or "..").
    static std::optional<std::filesystem::path> Resolve(
        std::string_view path, std::initializer_list<std::string_view> extensions);

    // Text of a file (".txt", ".json", ".bytes" tried); null when missing.
    static std::shared_ptr<const std::string> LoadText(std::string_view path);
    // A parsed JSON file (".json" tried); null when missing or not valid JSON (logged).
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

    // Drops cached files that no caller holds any more and raises `unloadingUnusedAssets`
    // so other caches (sprites, sounds) can do the same. Returns how many entries went.
    static size_t UnloadUnusedAssets();
    static Event<>& unloadingUnusedAssets();
    static size_t cachedCount();
    static void ClearCache();
};

}  // namespace Engine
