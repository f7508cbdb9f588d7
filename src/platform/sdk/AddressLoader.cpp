/*
 * Loads JSON assets by address and hands each result back through a task. LoadAssetAsync settles
 * the path and any scripted failure during the call, then posts the reading and parsing to the
 * main thread, where the task is completed or faulted. A mutex guards the folder and the failing
 * addresses, and the two counters are atomic.
 */
#include "platform/sdk/AddressLoader.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "platform/engine/MainThread.h"
#include "platform/engine/SafeFile.h"

namespace Sdk {
namespace {

std::mutex mutex;
std::set<std::string> failing;
std::filesystem::path root;
std::atomic<int> loads{0};
std::atomic<int> releases{0};

// Returns a copy made under the lock. Callers must not hold the mutex already, since it cannot be
// locked twice by one thread.
std::filesystem::path Root() {
    std::lock_guard lock(mutex);
    return root.empty() ? std::filesystem::path(LOTRIX_ASSETS_DIR) / "Addressables" : root;
}

}  // namespace

bool AddressLoader::IsValidKey(const std::string& address) {
    if (address.empty() || address.front() == '/' || address.find('\\') != std::string::npos) {
        return false;
    }
    // Whole path parts are compared, so "../Coin" and "Inventory/./Coin" are refused while
    // "Coin..old" passes.
    for (const auto& part : std::filesystem::path(address)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

Engine::Task<Engine::Json::Value> AddressLoader::LoadAssetAsync(const std::string& address) {
    // Counted before any check, so failed loads are included.
    ++loads;
    bool scripted = false;
    {
        // This lock must end with its block, because Root takes the same mutex just after.
        std::lock_guard lock(mutex);
        scripted = failing.contains(address);
    }
    // Path and scripted outcome are fixed now; a later SetRoot or ScriptFailure does not change a
    // load already queued.
    const std::filesystem::path path = Root() / (address + ".json");
    Engine::TaskCompletionSource<Engine::Json::Value> source;
    // Read on the main thread at its next drain (the next frame), as the phone's loader
    // completes on the main thread: a load never finishes inside the call that asked for it.
    Engine::MainThread::Post([source, address, path, scripted]() mutable {
        const auto fail = [&](const std::string& why) {
            source.SetException(std::make_exception_ptr(std::runtime_error(why)));
        };
        if (scripted) {
            return fail("the asset at '" + address + "' failed to load");
        }
        // Checked before the read, so an address that leads out of the folder never reaches the
        // disk.
        if (!IsValidKey(address)) {
            return fail("'" + address + "' is not a valid asset address");
        }
        const auto text = Engine::ReadWholeFile(path);
        if (!text) {
            return fail("no asset at '" + address + "'");
        }
        std::string error;
        auto json = Engine::Json::Parse(*text, error);
        if (!json) {
            return fail("the asset at '" + address + "' is not JSON: " + error);
        }
        source.SetResult(std::move(*json));
    });
    return source.task();
}

void AddressLoader::Release(const std::string&) {
    ++releases;
}

void AddressLoader::ScriptFailure(const std::string& address) {
    std::lock_guard lock(mutex);
    failing.insert(address);
}

void AddressLoader::SetRoot(std::filesystem::path value) {
    std::lock_guard lock(mutex);
    root = std::move(value);
}

int AddressLoader::loadCount() {
    return loads.load();
}

int AddressLoader::releaseCount() {
    return releases.load();
}

// Loads already posted are not cancelled and still finish with the path they were given.
void AddressLoader::Reset() {
    std::lock_guard lock(mutex);
    failing.clear();
    root.clear();
    loads = 0;
    releases = 0;
}

}  // namespace Sdk
