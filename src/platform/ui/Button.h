#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

// A pressable control: a press and release on it (with no drag taken away) raises onClick,
// after asking for its click sound.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;
    // The sound key passed to the click-sound hook; empty for a silent button.
    std::string clickSound = "Click";

    // Raised with a button's sound key on every click; the audio layer plays it.
    static Event<const std::string&>& OnClickSound();

    // What a click does, for code and tests that press without a pointer.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;
    std::string TypeName() const override { return "Button"; }
};

}  // namespace Engine::UI
