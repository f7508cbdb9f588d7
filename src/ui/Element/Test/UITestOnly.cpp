/*
 * Switches its own object off on enabling unless test mode is on without recording; before the
 * game manager is initialized it changes nothing.
 */
#include "ui/Element/Test/UITestOnly.h"

#include "core/GameManager.h"
#include "platform/engine/GameObject.h"

namespace MyManager::UI::Element::Test {

void UITestOnly::OnEnable() {
    if (GameManager::Instance() == nullptr || !GameManager::IsInitialized()) {
        return;
    }
    if (!GameManager::IsTestMode() || GameManager::IsRecordMode()) {
        gameObject()->SetActive(false);
    }
}

}  // namespace MyManager::UI::Element::Test
