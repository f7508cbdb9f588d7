/*
 * Raises a button's events for a pointer click or a direct Press, sound hook first, and does
 * nothing while the button is inactive or not interactable.
 */
#include "platform/ui/Button.h"

namespace Engine::UI {

Event<const std::string&>& Button::OnClickSound() {
    static Event<const std::string&> hook;
    return hook;
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (!clickSound.empty()) {
        OnClickSound().Raise(clickSound);
    }
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    Press();
}

}  // namespace Engine::UI
