/*
 * Switches its own game object off from two places, a check on enable and a listener for the
 * removal event.
 */
#include "ui/Element/UIRemoveAdsBt.h"

#include "core/GameManager.h"
#include "monetisation/IAP/IAPManager.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/GameObject.h"

namespace MyManager::UI::Element {

bool UIRemoveAdsBt::AdsStillOn() {
    // Until the game is initialised the settings are not asked, and the button stays.
    if (!GameManager::IsInitialized()) {
        return true;
    }
    return GameSetting::GameSettingData::Instance() == nullptr ||
           GameSetting::GameSettingData::Ads_Enable();
}

void UIRemoveAdsBt::Awake() {
    Listen(Plugin::IAP::IAPManager::OnAdsRemoved, [this] { gameObject()->SetActive(false); });
}

void UIRemoveAdsBt::OnEnable() {
    if (!AdsStillOn()) {
        gameObject()->SetActive(false);
    }
}

}  // namespace MyManager::UI::Element
