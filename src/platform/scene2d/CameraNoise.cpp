#include "platform/scene2d/CameraNoise.h"

#include "platform/engine/PerlinNoise.h"
#include "platform/engine/Random.h"

namespace Engine {

void CameraNoise::Awake() {
    // Each noise walks its own stretch of the noise plane.
    seed_ = Random::Range(0.0f, 100.0f);
}

CameraNoise::Offset CameraNoise::Sample(float time) const {
    if (amplitudeGain == 0.0f) {
        return {};
    }
    const float t = time * frequency * frequencyGain;
    // Centred noise in [-1, 1] for channel k: each channel reads its own row of the plane.
    const auto channel = [&](int k) {
        return 2.0f * Mathf::PerlinNoise(seed_ + 10.0f * static_cast<float>(k), t) - 1.0f;
    };
    Offset offset;
    offset.position = Vector3{positionAmplitude.x * channel(0), positionAmplitude.y * channel(1),
                              positionAmplitude.z * channel(2)} *
                      amplitudeGain;
    offset.eulerAngles = Vector3{rotationAmplitude.x * channel(3), rotationAmplitude.y * channel(4),
                                 rotationAmplitude.z * channel(5)} *
                         amplitudeGain;
    return offset;
}

}  // namespace Engine
