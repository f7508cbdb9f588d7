#pragma once

#include "platform/engine/Component.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace MyManager::UI::Menu {

// One slot on the wheel: its prize's icon and amount, or "Skin" for a skin slot (its coins once
// every wheel skin is owned, as the payout then gives).
class UISpinRewardItem : public Engine::Component {
  public:
    void Initialiazed(int index);
    void UpdateUI();
    int Index() const { return _index; }

    // Set in the scene.
    Engine::UI::Image* _icon_Img = nullptr;
    Engine::UI::Text* _info_TMP = nullptr;

    std::string TypeName() const override { return "UISpinRewardItem"; }

  private:
    int _index = 0;
};

}  // namespace MyManager::UI::Menu
