/*
 * Merges the frame requests of all animations into one earliest due time and a pair of loop flags.
 * Requests can only bring the due time forward; Consume, after a frame, clears it once reached, so
 * whatever still moves must ask again.
 */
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

namespace {
// Asked for since the last frame ended / during the frame that ended last.
bool loopAsked = false;
bool loopAskedLastFrame = false;
}  // namespace

void FrameDemand::RequestLoopFrame() {
    loopAsked = true;
}

bool FrameDemand::LoopFrameWanted() {
    return loopAsked || loopAskedLastFrame;
}

void FrameDemand::RequestFrame() {
    nextDue() = std::min(nextDue(), realNow());
}

void FrameDemand::RequestFrameIn(double seconds) {
    // Counted from the time of the last Consume: after one at 10.0, a request for 0.5 is due at
    // 10.5, and a later one for 2.0 changes nothing.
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
    loopAskedLastFrame = loopAsked;
    loopAsked = false;
    // A due time still ahead survives the frame.
    if (nextDue() <= now) {
        nextDue() = kNever;
    }
}

void FrameDemand::Reset() {
    nextDue() = kNever;
    realNow() = 0.0;
    loopAsked = false;
    loopAskedLastFrame = false;
}

}  // namespace Engine
