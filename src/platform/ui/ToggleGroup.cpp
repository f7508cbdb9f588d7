/*
 * Keeps a list of distinct toggles and, when one reports turning on, switches the others off
 * through SetIsOn, so that each of them raises its own change event.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace Engine::UI {

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        toggles_.push_back(toggle);
    }
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (Toggle* other : toggles_) {
        if (other != toggle && other->isOn()) {
            other->SetIsOn(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

}  // namespace Engine::UI
