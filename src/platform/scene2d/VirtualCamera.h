#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

// What a virtual camera hands the real one: how much of the world it shows.
struct LensSettings {
    float orthographicSize = 5.0f;  // world units above and below the centre
    float fieldOfView = 60.0f;      // degrees, for perspective targets; the 2D view ignores it
};

// A framing of the world that a camera brain can take over: its object's position and roll
// and its lens. Of the enabled virtual cameras, the one with the highest priority is live
// (the most recently enabled among equals).
class VirtualCamera : public Component {
  public:
    LensSettings lens;
    int priority = 10;

    // The live virtual camera, or null when none is enabled.
    static VirtualCamera* Live();
    static const std::vector<VirtualCamera*>& Enabled();

    std::string TypeName() const override { return "VirtualCamera"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
