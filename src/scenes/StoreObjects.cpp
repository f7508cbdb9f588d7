/*
 * Connects in-app purchases to the game's objects in two steps. The first creates the purchase
 * manager, gives it a way to show messages and adds the house adverts. The second runs over the
 * built menus, points the coin shop's purchases at the manager and writes the store's descriptions
 * and prices on the buttons.
 */
#include "scenes/StoreObjects.h"

#include <optional>
#include <string>

#include "monetisation/IAP/IAPManager.h"
#include "monetisation/IAP/IAPProductIDs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/Store.h"
#include "platform/ui/Text.h"
#include "scenes/HouseAdObjects.h"
#include "ui/Menu/UICoinShopPanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/UIManager.h"

namespace Scenes {

void AddStoreAndHouseAds(Engine::GameObject* root) {
    auto* iap = Engine::GameObject::Create("IAPManager", root->transform())
                    ->AddComponent<MyManager::Plugin::IAP::IAPManager>();
    // The interface is looked up for each message, not once here, because BuildStartupScene
    // creates it after this call. Until it is initialised, messages go to the log as warnings.
    iap->_showNotification = [](const std::string& text) {
        using MyManager::UI::UIManager;
        using MyManager::UI::Popup::UINotificationPanel;
        UIManager* ui = UIManager::Instance();
        UINotificationPanel* popup = UINotificationPanel::Instance();
        if (ui == nullptr || !ui->IsInitialized() || popup == nullptr) {
            Engine::Debug::LogWarning("IAPManager: " + text);
            return;
        }
        // The text is set before the popup opens, so it never appears with an old message.
        popup->Setup(text);
        ui->OpenPanel(popup);
    };
    AddHouseAds(root);
}

void ConnectStoreToShops(Engine::Transform* menus) {
    using MyManager::Plugin::IAP::IAPManager;
    using MyManager::Plugin::IAP::IAPProductIDs;
    // Looks at the direct children only, so a shop nested deeper would not be connected.
    for (int i = 0; i < menus->childCount(); ++i) {
        Engine::Transform* child = menus->GetChild(i);
        auto* shop = child->gameObject()->GetComponent<MyManager::UI::Menu::UICoinShopPanel>();
        if (shop == nullptr) {
            continue;
        }
        // Packs count from zero in the shop and from one in the store: index 0 buys "CoinPack1".
        shop->_buyCoinPack = [](int packIndex) {
            IAPManager::BuyProduct_Handle("CoinPack" + std::to_string(packIndex + 1));
        };
        shop->_buyRemoveAds = [] { IAPManager::BuyProduct_Handle(IAPProductIDs::removeAds); };
        for (int pack = 0; pack < 6; ++pack) {
            const std::string id = "CoinPack" + std::to_string(pack + 1);
            // The same shift applies here: the button "BuyIAPCoinBt (0)" belongs to "CoinPack1".
            Engine::Transform* button = child->Find("BuyIAPCoinBt (" + std::to_string(pack) + ")");
            const std::optional<Sdk::StorePurchase> product = Sdk::Store::Product(id);
            // Without a button or a store product the label keeps its present text, and the
            // remaining packs are still handled.
            if (button == nullptr || !product) {
                continue;
            }
            if (auto* label = button->GetComponentInChildren<Engine::UI::Text>()) {
                label->SetText(product->product.description + "\n" + product->product.price);
            }
        }
    }
}

}  // namespace Scenes
