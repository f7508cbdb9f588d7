/*
 * Keeps an on/off state, its check graphic and an optional group in step. Start, clicks and both
 * setters end in Set, which differs between them in whether a change is announced.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/FrameDemand.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Engine::UI {

void Toggle::Start() {
    if (group != nullptr) {
        group->Register(this);
    }
    Set(isOn_, false);
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (group != nullptr) {
        // The state can be set before Start has run; registering again is harmless.
        group->Register(this);
    }
    const bool changed = value != isOn_;
    isOn_ = value;
    if (graphic != nullptr) {
        graphic->SetEnabled(isOn_);
    }
    FrameDemand::RequestFrame();
    if (isOn_ && group != nullptr) {
        // The others go off before this toggle's own event is raised.
        group->NotifyToggleOn(this);
    }
    if (changed && notify) {
        onValueChanged.Raise(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (isOn_ && group != nullptr && !group->allowSwitchOff) {
        return;  // the group keeps one on
    }
    SetIsOn(!isOn_);
}

}  // namespace Engine::UI
