#pragma once

#include <functional>

#include "platform/engine/Subscription.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Menu {

// The coin shop: free coins for an advert, the coin packs and the remove-ads button. The packs
// and the remove-ads purchase belong to the store, which reaches this panel through the seams
// below once it is in the game.
class UICoinShopPanel : public UIPanelAbstract {
  public:
    static constexpr int kFreeCoin = 100;

    static UICoinShopPanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    void OnClick_BuyFreeCoinBt();
    void OnClick_BackBt() override;
    void OnAdsRewarded_FreeCoin();
    void OnClick_BuyIAPCoinBt(int packIndex);
    void OnClick_RemoveAdsBt();

    // The store's purchase of a coin pack and of "lotrix_removeads"; empty until the store is
    // in the game (the buttons then do nothing).
    std::function<void(int packIndex)> _buyCoinPack;
    std::function<void()> _buyRemoveAds;

    std::string TypeName() const override { return "UICoinShopPanel"; }

  protected:
    void OnDestroy() override;

  private:
    static inline UICoinShopPanel* instance_ = nullptr;
    Engine::Subscription payout_;
};

}  // namespace MyManager::UI::Menu
