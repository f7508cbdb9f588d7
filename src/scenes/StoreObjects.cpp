#include "scenes/StoreObjects.h"

#include <string>

#include "monetisation/IAP/IAPManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "scenes/HouseAdObjects.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/UIManager.h"

namespace Scenes {

void AddStoreAndHouseAds(Engine::GameObject* root) {
    auto* iap = Engine::GameObject::Create("IAPManager", root->transform())
                    ->AddComponent<MyManager::Plugin::IAP::IAPManager>();
    iap->_showNotification = [](const std::string& text) {
        using MyManager::UI::UIManager;
        using MyManager::UI::Popup::UINotificationPanel;
        UIManager* ui = UIManager::Instance();
        UINotificationPanel* popup = UINotificationPanel::Instance();
        if (ui == nullptr || !ui->IsInitialized() || popup == nullptr) {
            Engine::Debug::LogWarning("IAPManager: " + text);
            return;
        }
        popup->Setup(text);
        ui->OpenPanel(popup);
    };
    AddHouseAds(root);
}

}  // namespace Scenes
