#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace MyManager::UI::Menu {

class UISkinShopPanel;

// One tile of the skin shop: the skin's icon, its buy button (coins or adverts with the
// progress) or its equip button, and the mark of the worn skin.
class UISkinBt : public Engine::Component {
  public:
    static constexpr const char* _anim_Click = "Click";

    // Remembers the skin and captions the buy button; a tile without a skin hides itself.
    void Setup(int skinIndex);
    void UpdateUI();

    // The tile itself: preview the skin, or wear the previewed one when it is owned.
    void OnClickBt();
    void OnClick_BuyBt();
    void OnClick_EquipBt();

    int SkinIndex() const { return _skinIndex; }
    bool Active() const;
    void SetActive(bool value);
    bool CanActive() const { return _canActive; }
    // The caption of the buy button, as set up.
    std::string BuyCaption() const;

    // Set in the scene.
    UISkinShopPanel* _shop = nullptr;
    Engine::UI::Image* _skinBt_Img = nullptr;
    Engine::UI::Image* _icon_Img = nullptr;
    Engine::GameObject* _buyBt = nullptr;
    Engine::UI::Image* _buyBt_Img = nullptr;
    Engine::UI::Text* _buyCost_TMP = nullptr;
    Engine::GameObject* _adsImg = nullptr;
    Engine::GameObject* _useBt = nullptr;
    Engine::GameObject* _equipObj = nullptr;
    Engine::Animator* _animator = nullptr;

    std::string TypeName() const override { return "UISkinBt"; }

  private:
    void Click();
    void SetAdvertCaption();

    int _skinIndex = 0;
    bool _canActive = true;
};

}  // namespace MyManager::UI::Menu
