/*
 * Answers from the game's own identifier first, then from a mutex-guarded set of scripted package
 * names.
 */
#include "platform/sdk/InstalledApps.h"

#include <mutex>
#include <set>

#include "platform/engine/Application.h"

namespace Sdk {
namespace {

std::mutex mutex;
std::set<std::string> installed;

}  // namespace

bool InstalledApps::IsInstalled(const std::string& packageName) {
    // Checked first, so an empty name is refused even if the identifier is empty or the set
    // contains "".
    if (packageName.empty()) {
        return false;
    }
    if (packageName == Engine::Application::identifier()) {
        return true;
    }
    std::lock_guard lock(mutex);
    return installed.contains(packageName);
}

void InstalledApps::ScriptInstalled(const std::string& packageName, bool value) {
    std::lock_guard lock(mutex);
    if (value) {
        installed.insert(packageName);
    } else {
        installed.erase(packageName);
    }
}

void InstalledApps::Reset() {
    std::lock_guard lock(mutex);
    installed.clear();
}

}  // namespace Sdk
