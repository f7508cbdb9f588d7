#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

// Handheld wobble for the virtual camera on the same object: Perlin noise on each axis of the
// position and the rotation, scaled by the amplitude gain and sped up by the frequency gain. A
// gain of 0 is still. The camera brain adds the wobble to the live camera's pose.
class CameraNoise : public Component {
  public:
    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;
    // The noise profile: the largest offset per axis at gain 1 (world units, degrees) and how
    // many wobbles a second.
    Vector3 positionAmplitude{0.25f, 0.25f, 0.0f};
    Vector3 rotationAmplitude{0.0f, 0.0f, 1.5f};
    float frequency = 12.0f;

    struct Offset {
        Vector3 position;
        Vector3 eulerAngles;
    };
    // The wobble at `time` seconds; zero while the gain is 0.
    Offset Sample(float time) const;

    std::string TypeName() const override { return "CameraNoise"; }

  protected:
    void Awake() override;

  private:
    float seed_ = 0.0f;
};

}  // namespace Engine
