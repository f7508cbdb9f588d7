#pragma once

#include <functional>

#include "ui/UIPanelAbstract.h"

namespace Engine {
class Transform;
}

namespace MyManager::UI::Menu {

// Shows the skin the wheel has just given: the skin is the player's and worn at once. Back
// returns to the wheel.
class UISkinRewardPanel : public UIPanelAbstract {
  public:
    static UISkinRewardPanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    // Owns and wears the skin, and shows it on the turntable.
    void Setup(int skinIndex);
    void OpenPanel() override;
    void ClosePanel() override;
    void OnClick_BackBt() override;
    int SkinIndex() const { return _skinIndex; }

    // The confetti of rewards (set by the scene).
    std::function<void()> _playConfetti;

    std::string TypeName() const override { return "UISkinRewardPanel"; }

    // Where the turntable stands while this panel shows a skin.
    Engine::Transform* _skinPreview_Holder = nullptr;

  protected:
    void OnDestroy() override;

  private:
    static inline UISkinRewardPanel* instance_ = nullptr;
    int _skinIndex = -1;
};

}  // namespace MyManager::UI::Menu
