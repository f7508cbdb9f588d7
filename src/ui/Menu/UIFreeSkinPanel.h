#pragma once

#include <functional>

#include "economy/Skin/SkinType.h"
#include "platform/engine/Subscription.h"
#include "ui/UIPanelAbstract.h"

namespace Engine {
class GameObject;
}

namespace Engine {
class Transform;
}

namespace MyManager::UI::Menu {

// The free skin the lose panel's bar has filled: the player takes it for an advert or lets it
// go (a new free skin is drawn and the bar starts again).
class UIFreeSkinPanel : public UIPanelAbstract {
  public:
    static constexpr const char* _anim_Idle = "Idle";

    static UIFreeSkinPanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    void Setup(int skinIndex, GameCore::Skin::SkinType skinType);
    void OpenPanel() override;
    void ClosePanel() override;
    void OnClick_GetFreeSkinBt();
    void OnAdsRewarded_GetFreeSkin();
    void OnClick_ContinueBt();
    void OnClick_BackBt() override;
    int SkinIndex() const { return _skinIndex; }

    // Set in the scene.
    Engine::GameObject* _getBt = nullptr;
    Engine::GameObject* _noThanksBt = nullptr;
    Engine::GameObject* _continuesBt = nullptr;
    std::function<void()> _playConfetti;

    std::string TypeName() const override { return "UIFreeSkinPanel"; }

    // Where the turntable stands while this panel shows a skin.
    Engine::Transform* _skinPreview_Holder = nullptr;

  protected:
    void OnDestroy() override;

  private:
    void Decline();

    static inline UIFreeSkinPanel* instance_ = nullptr;
    int _skinIndex = -1;
    GameCore::Skin::SkinType _skinType = GameCore::Skin::SkinType::Default;
    bool taken_ = false;
    Engine::Subscription payout_;
};

}  // namespace MyManager::UI::Menu
