/*
 * Works out how long a state lasts: a length of 0 or more is used as set, otherwise the latest key
 * or event time, or 0 without either.
 */
#include "platform/engine/AnimatorState.h"

#include <algorithm>

namespace Engine {

float AnimatorState::Length() const {
    if (length >= 0.0f) {
        return length;
    }
    float latest = 0.0f;
    for (const AnimatorTrack& track : tracks) {
        for (const AnimatorKeyframe& key : track.keys) {
            latest = std::max(latest, key.time);
        }
    }
    for (const AnimatorEvent& event : events) {
        latest = std::max(latest, event.time);
    }
    return latest;
}

}  // namespace Engine
