#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

// The properties an animator state can key.
enum class AnimatedProperty { Position, Scale, Rotation, Alpha, SpriteFrame };

// One key of a track: the value at `time` seconds into the state. Position, scale and rotation
// (degrees) use `value`, alpha uses `value.x`, sprite frames use `frame` (they switch, never
// blend).
struct AnimatorKeyframe {
    float time = 0.0f;
    Vector3 value{};
    std::string frame{};
};

// How one property changes over a state: linear between keys, held before the first and after
// the last.
struct AnimatorTrack {
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimatorKeyframe> keys{};  // in time order
};

// An animation event: at `time` seconds the animator calls the handler named `name`
// (an "AnimEvent_..." of the object).
struct AnimatorEvent {
    float time = 0.0f;
    std::string name{};
};

// One state of an animator: its keyed tracks, its length (the last key or event unless set),
// whether it loops, and its events.
struct AnimatorState {
    std::string name{};
    std::vector<AnimatorTrack> tracks{};
    std::vector<AnimatorEvent> events{};
    bool loop = false;
    float length = -1.0f;  // negative: the latest key or event
    float speed = 1.0f;

    float Length() const;
};

}  // namespace Engine
