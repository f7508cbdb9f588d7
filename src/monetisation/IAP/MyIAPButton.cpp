/*
 * Wires one scene button to the purchase flow. Its start subscribes the click and fills the labels
 * once; a press then either restores through the manager or counts the purchase there and asks the
 * store directly. The outcome of a purchase does not come back to this component.
 */
#include "monetisation/IAP/MyIAPButton.h"

#include "core/GameManager.h"
#include "monetisation/IAP/IAPManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MyManager::Plugin::IAP {

void MyIAPButton::Start() {
    if (auto* button = GetComponent<Engine::UI::Button>()) {
        // The restore flag is read at each press, so changing it after the start still takes
        // effect.
        Listen(button->onClick, [this] { _isRestoreButton ? Restore() : PurchaseProduct(); });
    }
    UpdateText();
}

void MyIAPButton::PurchaseProduct() {
    IAPManager* manager = IAPManager::Instance();
    if (manager == nullptr) {
        Engine::Debug::LogWarning("IAPButton: no IAPManager; \"" + _productId + "\" not bought");
        return;
    }
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::Log("IAPButton: " + gameObject()->name() +
                           "; PurchaseProduct: " + _productId);
    }
    // The manager must count the purchase before the store is asked.
    manager->OnPurchasing();
    Sdk::Store::Purchase(_productId);
}

void MyIAPButton::Restore() {
    if (IAPManager* manager = IAPManager::Instance()) {
        (void)manager->Restore();
    }
}

void MyIAPButton::UpdateText() {
    const std::optional<Sdk::StorePurchase> product = Sdk::Store::Product(_productId);
    // When the store has no such product, the labels keep their present texts until a later call.
    if (!product) {
        return;
    }
    if (auto* title = title_TMP.Get()) {
        title->SetText(product->product.title);
    }
    if (auto* description = description_TMP.Get()) {
        description->SetText(product->product.description);
    }
    if (auto* price = price_TMP.Get()) {
        price->SetText(product->product.price);
    }
}

}  // namespace MyManager::Plugin::IAP
