/*
 * Handles the coin shop's buttons. The free-coin button only asks the UI manager for an advert;
 * the coins come later, through the payout handler that Initialized registers under the same
 * advert id. The coin pack and remove-ads buttons call functions set from outside the panel.
 */
#include "ui/Menu/UICoinShopPanel.h"

#include "economy/Finance/FinanceManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "platform/engine/Debug.h"
#include "ui/Menu/OverlayBack.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {

using Plugin::Ads::AdsRewardedIDs;

void UICoinShopPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    // A player who watched the whole advert for free coins gets them.
    payout_ = Plugin::Ads::AdsManager::SetRewardedPayout(AdsRewardedIDs::coinShop_FreeCoin, [this] {
        // Asked when the advert pays out rather than when the button is pressed, so the panel's
        // state at that moment decides.
        if (AcceptsReward()) {
            OnAdsRewarded_FreeCoin();
        }
    });
}

void UICoinShopPanel::OnDestroy() {
    // A later panel may have taken over the pointer, so it is cleared only while it still names
    // this one.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UICoinShopPanel::OnClick_BuyFreeCoinBt() {
    if (_uIManager != nullptr) {
        _uIManager->ShowAdRewarded(AdsRewardedIDs::coinShop_FreeCoin);
    }
}

void UICoinShopPanel::OnAdsRewarded_FreeCoin() {
    if (auto* finance = GameCore::Finance::FinanceManager::Instance()) {
        finance->IncreaseFinanceWithEffect(GameCore::Finance::FinanceType::Coin, kFreeCoin);
    }
}

void UICoinShopPanel::OnClick_BuyIAPCoinBt(int packIndex) {
    // Calling an empty std::function throws, so without a store the press is only logged.
    if (_buyCoinPack) {
        _buyCoinPack(packIndex);
    } else {
        Engine::Debug::Diagnostic("UICoinShopPanel: no store for coin pack " +
                                  std::to_string(packIndex));
    }
}

void UICoinShopPanel::OnClick_RemoveAdsBt() {
    if (_buyRemoveAds) {
        _buyRemoveAds();
    } else {
        Engine::Debug::Diagnostic("UICoinShopPanel: no store for removing adverts");
    }
}

void UICoinShopPanel::OnClick_BackBt() {
    StepBack(*this);
}

}  // namespace MyManager::UI::Menu
