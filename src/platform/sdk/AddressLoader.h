#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

namespace Sdk {

// Stand-in for the asset-address loader: a content asset's address ("Inventory/Coin") names a
// JSON file under the game's assets ("assets/Addressables/Inventory/Coin.json"). A load reads
// the file on the main thread at the next frame and completes there; a missing, unreadable or
// scripted-to-fail address faults the task.
class AddressLoader {
  public:
    static Engine::Task<Engine::Json::Value> LoadAssetAsync(const std::string& address);
    // Hands a loaded asset back (counted; the desktop keeps nothing alive for it).
    static void Release(const std::string& address);
    // Whether an address can name an asset at all: a relative path without "..".
    static bool IsValidKey(const std::string& address);

    // Tests: every load of this address fails until cleared; a different asset folder.
    static void ScriptFailure(const std::string& address);
    static void SetRoot(std::filesystem::path root);
    static int loadCount();
    static int releaseCount();
    static void Reset();
};

}  // namespace Sdk
