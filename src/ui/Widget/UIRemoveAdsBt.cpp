/*
 * The button hides on either of two paths: the removal event, or a check at each enable that
 * catches an earlier removal.
 */
#include "ui/Widget/UIRemoveAdsBt.h"

#include "core/GameManager.h"
#include "monetisation/IAP/IAPManager.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "platform/engine/GameObject.h"

namespace MyManager::UI::Widget {

void UIRemoveAdsBt::Awake() {
    Listen(Plugin::IAP::IAPManager::OnAdsRemoved, [this] { gameObject()->SetActive(false); });
}

void UIRemoveAdsBt::OnEnable() {
    HideWhenAdsRemoved();
}

void UIRemoveAdsBt::HideWhenAdsRemoved() {
    // Until both managers are initialized, AdsRemoved is not asked and the button stays shown.
    if (GameManager::IsInitialized() && GameSetting::GameSettingDataManager::IsInitialized() &&
        Plugin::IAP::IAPManager::AdsRemoved()) {
        gameObject()->SetActive(false);
    }
}

}  // namespace MyManager::UI::Widget
