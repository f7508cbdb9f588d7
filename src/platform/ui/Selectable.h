#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventHandlers.h"

namespace Engine::UI {

class Graphic;

// Base of the controls the player presses. Its look follows its state: a colour tint or a
// swapped sprite on the target graphic (normal, pressed, disabled), and a short press
// animation that shrinks it while held.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap };

    Graphic* targetGraphic = nullptr;
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string pressedSprite;   // SpriteSwap: shown while pressed
    std::string disabledSprite;  // SpriteSwap: shown while not interactable
    float pressScale = 0.94f;    // 1 for no press animation
    float pressAnimationSeconds = 0.08f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable itself and not inside a canvas group that forbids it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void ApplyLook();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    float scale_ = 1.0f;
    Vector3 restScale_ = Vector3::one();
};

}  // namespace Engine::UI
