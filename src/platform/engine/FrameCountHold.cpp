#include "platform/engine/FrameCountHold.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<int>& Holds() {
    static std::atomic<int> holds{0};
    return holds;
}
}  // namespace

void FrameCountHold::Hold() {
    ++Holds();
}

void FrameCountHold::Release() {
    // Never below zero: a release without its hold is ignored.
    int held = Holds().load();
    while (held > 0 && !Holds().compare_exchange_weak(held, held - 1)) {
    }
}

bool FrameCountHold::Held() {
    return Holds().load() > 0;
}

}  // namespace Engine
