#pragma once

#include <functional>

#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"
#include "ui/UIPanelAbstract.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace MyManager::UI::Menu {

// The coin gift that the win panel's bar fills: tap the box to open it, then take 100 coins or
// 200 with an advert (never both), and the panel goes back to the win screen a second later.
class UIFreeGiftPanel : public UIPanelAbstract {
  public:
    static constexpr int kGift = 100;
    static constexpr int kBonusGift = 200;
    static constexpr const char* _anim_Open = "Open";

    static UIFreeGiftPanel* Instance() { return instance_; }

    // The win panel's full bar opens the gift: the bar starts again from 0, the gift is set up
    // closed and the interface switches to it. False when there is no gift panel.
    static bool OpenGift();

    void Initialized(int id, bool isMenu) override;
    // A closed gift again (the win panel calls it before switching here).
    void Setup();
    // An overlay: leaving it also takes it off the menu history, so a back step never opens
    // an emptied gift again.
    void ClosePanel() override;
    void OnClick_TapBt();
    void OnClick_ContinueBt();
    void OnClick_BonusBt();
    void OnAdsRewarded_Bonus();
    bool WasRewarded() const { return wasRewarded; }
    bool IsSwitching() const { return isSwitching; }

    // Set in the scene.
    Engine::Transform* gift_Trans = nullptr;
    Engine::UI::Image* gift_Img = nullptr;
    std::string _giftClosed_Spr;
    std::string _giftOpen_Spr;
    Engine::Transform* gift1_Trans = nullptr;
    Engine::UI::Text* gift_TMP = nullptr;
    Engine::GameObject* tapBt_Obj = nullptr;
    Engine::GameObject* bonusBt_Obj = nullptr;
    Engine::GameObject* continueBt_Obj = nullptr;
    // The screen the gift returns to: the win panel once it is in the game; without one the
    // gift steps back.
    std::function<UIPanelAbstract*()> _returnPanel;

    std::string TypeName() const override { return "UIFreeGiftPanel"; }

  protected:
    void OnDestroy() override;

  private:
    void Pay(int amount);
    Engine::Routine IELeave();

    static inline UIFreeGiftPanel* instance_ = nullptr;
    bool wasRewarded = false;
    bool isSwitching = false;
    Engine::Subscription payout_;
};

}  // namespace MyManager::UI::Menu
