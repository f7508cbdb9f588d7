#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it; its check graphic shows while on. In a group, turning
// one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Graphic* graphic = nullptr;  // the check mark
    ToggleGroup* group = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; raises onValueChanged when it changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    std::string TypeName() const override { return "Toggle"; }

  protected:
    void Start() override;

  private:
    void Set(bool value, bool notify);
    bool isOn_ = false;
};

}  // namespace Engine::UI
