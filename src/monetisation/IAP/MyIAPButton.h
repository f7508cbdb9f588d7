#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

namespace MyManager::Plugin::IAP {

// The store's purchase button for one product: on the object of a Button, a press buys the
// product (or, as a restore button, restores the kept purchases), and the optional labels show
// the store's title, description and price of the product.
class MyIAPButton : public Engine::Component {
  public:
    void PurchaseProduct();
    void Restore();
    // Writes the store's texts of the product into the labels that are set.
    void UpdateText();
    std::string TypeName() const override { return "MyIAPButton"; }

    // Set in the scene.
    std::string _productId;
    bool _isRestoreButton = false;
    Engine::Ref<Engine::UI::Text> title_TMP;
    Engine::Ref<Engine::UI::Text> description_TMP;
    Engine::Ref<Engine::UI::Text> price_TMP;

  protected:
    void Start() override;
};

}  // namespace MyManager::Plugin::IAP
