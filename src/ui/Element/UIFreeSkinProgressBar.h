#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace MyManager::UI {
class UIPanelAbstract;
}

namespace MyManager::UI::Element {

// The free-skin progress bar of the end-of-level screens. On the win screen it fills towards the
// coin gift, which opens when it is full; on the lose screen it shows the free skin on offer,
// filling towards it, and opens the free-skin screen when full. A win moves it on by a fifth;
// an advert adds another fifth.
class UIFreeSkinProgressBar : public Engine::Component {
  public:
    enum class Kind { Gift, FreeSkin };

    // "#00.0%": 0 shows as 00.0%, 0.2 as 20.0%, 1 as 100.0%.
    static std::string PercentText(float progress);

    // The owning panel's hooks (set up, every opening, before a button acts).
    void Setup();
    void Opened();
    // Opens the gift or the free skin at once when the bar is full; true when it did.
    bool OpenIfFull();
    void OnClick_ExtraProgressBt();
    void OnAdsRewarded_ExtraFreeSkinProgress();

    float Target() const { return _targetFreeSkinProgress; }
    float Current() const { return _currentFreeSkinProgress; }
    bool IsAnimating() const { return static_cast<bool>(_ieFreeSkinUpdate); }

    // Set in the scene.
    Kind _kind = Kind::Gift;
    UIPanelAbstract* _panel = nullptr;
    Engine::GameObject* _freeSkinObj = nullptr;
    Engine::UI::Text* _percent_TMP = nullptr;
    Engine::UI::Image* _slider_Img = nullptr;        // the gift bar's fill
    Engine::UI::Image* _skinPercent_Img = nullptr;   // the free skin's off icon
    Engine::UI::Image* _skinPercent_Img1 = nullptr;  // its on icon, filled to the progress
    Engine::GameObject* _extraProgressBt_Obj = nullptr;

    std::string TypeName() const override { return "UIFreeSkinProgressBar"; }

  private:
    void Show(float value);
    void ShowFreeSkin();
    void StartAnimation();
    void StopAnimation();
    void Open();
    Engine::Routine IEFreeSkinUpdate();
    int RewardedId() const;

    float _lastFreeSkinProgress = 0.0f;
    float _currentFreeSkinProgress = 0.0f;
    float _targetFreeSkinProgress = 0.0f;
    bool _isSetup = false;
    Engine::Coroutine _ieFreeSkinUpdate;
    Engine::Subscription payout_;
};

}  // namespace MyManager::UI::Element
