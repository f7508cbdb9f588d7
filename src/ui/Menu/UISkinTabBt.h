#pragma once

#include "economy/Skin/SkinType.h"
#include "platform/engine/Component.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace MyManager::UI::Menu {

class UISkinShopPanel;

// A tab of the skin shop for one skin family, lit while the shop shows that family. The car is
// the only family today, so the shop shows no tabs.
class UISkinTabBt : public Engine::Component {
  public:
    void Initialized();
    void UpdateUI();
    void OnClick_Bt();

    // Set in the scene.
    UISkinShopPanel* _shop = nullptr;
    GameCore::Skin::SkinType _skinType = GameCore::Skin::SkinType::Default;
    Engine::UI::Image* _skinTabBt_Img = nullptr;
    Engine::UI::Text* _skinTab_TMP = nullptr;

    std::string TypeName() const override { return "UISkinTabBt"; }
};

}  // namespace MyManager::UI::Menu
