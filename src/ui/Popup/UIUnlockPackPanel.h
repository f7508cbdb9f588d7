#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/ui/Text.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Popup {

// Offers a locked pack for a rewarded advert; a watched advert opens the pack and returns to the
// pack list.
class UIUnlockPackPanel : public UIPanelAbstract {
  public:
    static UIUnlockPackPanel* Instance() { return instance_; }

    void Setup(int index);
    int PackIndex() const { return packIndex; }
    void Initialized(int id, bool isMenu) override;
    void OpenPanel() override;
    void OnClick_UnlockNowBt();
    // The advert was watched to its end.
    void OnAdsRewarded_UnlockNowBt();

    std::string TypeName() const override { return "UIUnlockPackPanel"; }

    // Set in the scene.
    Engine::Ref<Engine::UI::Text> _message_Tmp;

  protected:
    void OnDestroy() override;

  private:
    static inline UIUnlockPackPanel* instance_ = nullptr;
    int packIndex = 0;
    Engine::Subscription _payout;
};

}  // namespace MyManager::UI::Popup
