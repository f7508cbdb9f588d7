#pragma once

#include <cstdint>

namespace Engine {

// Handle of a running routine, returned by StartCoroutine; pass it to StopCoroutine. An empty
// handle (routine refused or never started) converts to false.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace Engine
