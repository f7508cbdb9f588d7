#pragma once

#include "platform/engine/Component.h"

namespace Engine::UI {

// Fades a whole branch of the interface and can make it ignore the pointer.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    std::string TypeName() const override { return "CanvasGroup"; }
};

}  // namespace Engine::UI
