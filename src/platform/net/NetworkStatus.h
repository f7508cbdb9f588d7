#pragma once

#include <optional>

namespace Net {

// Whether the computer has a network at all: some interface other than loopback is up with an
// address. Tests pin the answer (a loopback server needs no network card).
class NetworkStatus {
  public:
    static bool IsAvailable();
    static void SetOverride(std::optional<bool> available);
};

}  // namespace Net
