#pragma once

#include <string>

#include "platform/sdk/InstalledApps.h"
#include "scenes/HouseAdObjects.h"

namespace TestSupport {

// Keeps the house adverts out of a test that is about something else: every advertised game
// counts as installed, so no house advert stands in for a missing network one. Call before
// the game starts; InstalledApps::Reset() lets them back in.
inline void KeepHouseAdvertsOut() {
    for (const std::string& package : Scenes::HouseAdPackageNames()) {
        Sdk::InstalledApps::ScriptInstalled(package, true);
    }
}

}  // namespace TestSupport
