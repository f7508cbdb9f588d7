#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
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

class UISpinRewardItem;

// The daily prize wheel: a free spin on its timer ("Wait hh:mm:ss") and the advert spins of the
// day ("Spin left: "). The prize is drawn before the wheel turns; the wheel speeds up, runs at
// full speed and eases to a stop on the drawn slot, then the prize is paid. Any button pressed
// during a spin ends it at once on the same slot.
class UISpinRewardPanel : public UIPanelAbstract {
  public:
    // Builds one slot under `parent`; the scene's slot template.
    using SlotFactory = std::function<UISpinRewardItem*(Engine::Transform* parent)>;

    static UISpinRewardPanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    void LateStart() override;
    void OpenPanel() override;
    void ClosePanel() override;
    void UpdateUI() override;
    void OnClick_FreeSpinBt();
    void OnClick_AdsSpinBt();
    void OnAdsRewarded_AdsSpin();
    void OnClick_BackBt() override;
    void Spin();
    // Ends a running spin on its slot and pays it.
    void RewardItem_Immediately();

    bool IsSpinning() const { return _isSpinning; }
    Engine::Transform* Roll_Trans() const { return _roll_Trans; }
    // The wheel angle that puts slot `index` under the pointer.
    float SlotAngle(int index) const;
    const std::vector<UISpinRewardItem*>& SlotItems() const { return _uISpinRewardItems; }
    float OffsetRotation_SpinRollTrans() const { return _offsetRotation_SpinRollTrans; }

    // Set in the scene (the editor's values).
    Engine::Transform* _roll_Trans = nullptr;
    Engine::Transform* _spinRewardItems_Parent = nullptr;
    SlotFactory _uISpinRewaradItem_Prf;
    float _maxSpinVelocity = 50.0f;        // degrees per second
    float _accelerationVelocity = 1.0f;    // degrees per second²
    float _deaccelerationVelocity = 1.0f;  // degrees per second²
    Engine::Transform* _spinPointer_Trans = nullptr;
    Engine::UI::Image* _freeSpin_Img = nullptr;
    std::string _freeSpinAvailable_Spr;
    std::string _freeSpinUnavailable_Spr;
    Engine::UI::Text* _freeSpin_TMP = nullptr;
    Engine::GameObject* _redDot_Obj = nullptr;
    Engine::UI::Text* _adsSpin_TMP = nullptr;
    Engine::UI::Image* _nameLed_Img = nullptr;
    std::string _nameLed_Spr;
    std::string _nameLed_Spr1;
    Engine::UI::Image* _spinLed_Img = nullptr;
    std::string _spinLed_Spr;
    std::string _spinLed_Spr1;
    float _ledSpeedGain = 0.0001f;
    float _ledTimeCd = 0.0f;
    bool _ledDir = false;
    float _pointerSFXGain = 0.0001f;
    float _pointerTimeCd = 0.0001f;

    std::string TypeName() const override { return "UISpinRewardPanel"; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // A tap while the wheel turns pays its prize at once instead of doing anything else; says
    // whether it did.
    bool FinishSpinFirst();
    Engine::Routine IESpin();
    void TurnWheel(float angle);
    void LedFX(float v, float dt);
    void ToggleLights();
    void PointerFX(float v, float dt);
    void Pay();

    static inline UISpinRewardPanel* instance_ = nullptr;
    float _offsetRotation_SpinRollTrans = 0.0f;
    float _offsetRotation_SpinRewardItems = 0.0f;
    std::vector<UISpinRewardItem*> _uISpinRewardItems;
    bool _isSpinning = false;
    int drawnSlot_ = 0;
    Engine::Coroutine _ieSpin;
    Engine::Subscription payout_;
};

}  // namespace MyManager::UI::Menu
