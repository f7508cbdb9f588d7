#pragma once

#include <string>

namespace Sdk {

// Stand-in for the phone's installed-application check: on this desktop only the game itself
// counts as installed; tests may say that another package is installed too.
class InstalledApps {
  public:
    static bool IsInstalled(const std::string& packageName);

    // Tests.
    static void ScriptInstalled(const std::string& packageName, bool installed);
    static void Reset();
};

}  // namespace Sdk
