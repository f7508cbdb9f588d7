// Linked into every test program: the game's online services start with no host and no address,
// so a test reaches the network only through the loopback servers it starts itself.

#include "platform/sdk/ServiceSettings.h"

namespace {

const bool kGuarded = [] {
    Sdk::ServiceSettings::SetBase(Sdk::ServiceSettings::Offline());
    return true;
}();

}  // namespace
