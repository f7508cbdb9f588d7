#pragma once

#include "platform/engine/Component.h"

namespace Engine::UI {

// Fades a whole branch of the interface and can make it ignore the pointer.
class CanvasGroup : public Component {
  public:
    bool interactable = true;
    bool blocksRaycasts = true;

    // The branch's opacity, 0..1; tweens fade it through these.
    float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

    std::string TypeName() const override { return "CanvasGroup"; }

  private:
    float alpha_ = 1.0f;
};

}  // namespace Engine::UI
