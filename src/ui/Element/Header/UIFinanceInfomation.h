#pragma once

#include <string>

#include "persistence/GameCore/Finance/FinanceType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace MyManager::UI::Element::Header {

// A balance counter: shows the shown balance of one currency as a plain number and repaints on
// every change of any currency. The coin flight lands on the counter the player sees.
class UIFinanceInfomation : public Engine::Component {
  public:
    using FinanceType = GameCore::Finance::FinanceType;

    // Set in the scene.
    FinanceType _financeType = FinanceType::Coin;
    Engine::Ref<Engine::UI::Text> _value_TMP;
    // Where the coins land (the coin icon); the counter itself when unset.
    Engine::Ref<Engine::UI::RectTransform> _icon_Trans;

    void UpdateUI();
    // The point the coins fly to.
    Engine::UI::RectTransform* Target() const;

    // The counter of that currency shown most recently and still on screen; null when none is.
    static UIFinanceInfomation* VisibleCounter(FinanceType financeType);

    std::string TypeName() const override { return "UIFinanceInfomation"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool _isAdditionEvent = false;
    Engine::Subscription increase_;
    Engine::Subscription decrease_;
    Engine::Subscription display_;
};

}  // namespace MyManager::UI::Element::Header
