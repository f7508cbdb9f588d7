/*
 * Answers from a pinned value when one is set, and otherwise scans the system's interface list for
 * a usable one. The pinned value is atomic, so it can be changed while another thread asks.
 */
#include "platform/net/NetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace Net {
namespace {
std::atomic<int> overrideValue{-1};  // -1 none, 0 no network, 1 network
}

bool NetworkStatus::IsAvailable() {
    const int pinned = overrideValue.load();
    if (pinned >= 0) {
        return pinned == 1;
    }
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return true;  // cannot tell: let the probe decide
    }
    bool found = false;
    for (ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        // Interfaces may have no address, and the family is read through this pointer.
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
                (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    // The loop ends through found rather than a return, so the list is freed on each path.
    return found;
}

void NetworkStatus::SetOverride(std::optional<bool> available) {
    overrideValue.store(available ? (*available ? 1 : 0) : -1);
}

}  // namespace Net
