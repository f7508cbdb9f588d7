#include "platform/engine/FrameDemand.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

double& FrameDemand::nextDue() {
    static double due = kNever;
    return due;
}

double& FrameDemand::realNow() {
    static double now = 0.0;
    return now;
}

void FrameDemand::RequestFrame() {
    nextDue() = std::min(nextDue(), realNow());
}

void FrameDemand::RequestFrameIn(double seconds) {
    nextDue() = std::min(nextDue(), realNow() + std::max(0.0, seconds));
}

double FrameDemand::SecondsUntilNeeded(double now) {
    const double due = nextDue();
    if (due == kNever) {
        return kNever;
    }
    return std::max(0.0, due - now);
}

void FrameDemand::Consume(double now) {
    realNow() = now;
    if (nextDue() <= now) {
        nextDue() = kNever;
    }
}

void FrameDemand::Reset() {
    nextDue() = kNever;
    realNow() = 0.0;
}

}  // namespace Engine
