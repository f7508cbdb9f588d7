#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Gameplays::Lotrix {

// One step of the tutorial: a hand that glides, again and again, from the car to drag to the
// cell it should go to.
class TutorialPointer : public Engine::Component {
  public:
    Engine::Vector3 from;
    Engine::Vector3 to;
    // One glide and the pause after it.
    float glideSeconds = 0.8f;
    float restSeconds = 0.45f;

    std::string TypeName() const override { return "TutorialPointer"; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    float time_ = 0.0f;
};

}  // namespace Gameplays::Lotrix
