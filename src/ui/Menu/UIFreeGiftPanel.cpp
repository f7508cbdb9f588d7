/*
 * Runs the coin gift from the closed box to the payout and back out of the panel. OpenGift resets
 * the panel through Setup and shows it, and a tap on the box swaps the tap button for the two
 * payout buttons. Continue pays at once, while the bonus goes through a rewarded advert whose
 * payout comes back as a callback. Both ways set wasRewarded before they pay, share Pay and end in
 * IELeave, which raises isSwitching and leaves a second later. Only Setup clears the two flags, so
 * it has to run before each new showing.
 */
#include "ui/Menu/UIFreeGiftPanel.h"

#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "persistence/GameCore/Skin/SkinData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/Haptics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "ui/Menu/EconomyPanelSounds.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollect.h"
#include "ui/UIManager.h"
#include "ui/Utilities/SetShown.h"

namespace MyManager::UI::Menu {

using Plugin::Ads::AdsRewardedIDs;

// The advert's payout arrives through this callback and not from the click, so it can come after
// the panel has moved on; AcceptsReward is asked at that moment, before any coins are paid.
void UIFreeGiftPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    payout_ = Plugin::Ads::AdsManager::SetRewardedPayout(AdsRewardedIDs::freeGift_Bonus, [this] {
        if (AcceptsReward()) {
            OnAdsRewarded_Bonus();
        }
    });
}

void UIFreeGiftPanel::OnDestroy() {
    // Only the registered panel clears the pointer, so destroying an older one leaves a newer
    // instance reachable.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

bool UIFreeGiftPanel::OpenGift() {
    UIFreeGiftPanel* gift = Instance();
    UIManager* ui = UIManager::Instance();
    if (gift == nullptr || ui == nullptr) {
        return false;
    }
    // The bar is emptied only after the early return above: with no gift panel to open, the
    // progress the player has filled is kept.
    if (const auto skins = GameCore::Skin::SkinData::Instance()) {
        skins->SetFreeSkinProgress(0.0f);
    }
    gift->Setup();
    if (ui->GetCurrentPanel() != nullptr) {
        ui->SwitchPanel(gift);
    } else {
        ui->OpenPanel(gift);  // over the play field, which is no panel
    }
    return true;
}

void UIFreeGiftPanel::Setup() {
    wasRewarded = false;
    isSwitching = false;
    if (gift_TMP != nullptr) {
        // With kGift at 100 this reads "+100 <sprite=0>"; the amount stays hidden until the box is
        // tapped.
        gift_TMP->SetText("+" + std::to_string(kGift) + " <sprite=0>");
        gift_TMP->gameObject()->SetActive(false);
    }
    if (gift_Img != nullptr && !_giftClosed_Spr.empty()) {
        gift_Img->sprite = _giftClosed_Spr;
    }
    SetShown(tapBt_Obj, true);
    SetShown(bonusBt_Obj, false);
    SetShown(continueBt_Obj, false);
}

void UIFreeGiftPanel::ClosePanel() {
    UIPanelAbstract::ClosePanel();
    if (_uIManager != nullptr) {
        _uIManager->RemoveActiveMenu(this);
    }
}

void UIFreeGiftPanel::OnClick_TapBt() {
    if (isSwitching) {
        return;
    }
    auto* animator = gift_Trans != nullptr
                         ? gift_Trans->gameObject()->GetComponent<Engine::Animator>()
                         : nullptr;
    // An animator plays the opening; without one, a 0.45 second punch of the box's scale stands in
    // for it.
    if (animator != nullptr) {
        animator->SetTrigger(_anim_Open);
    } else if (gift_Trans != nullptr) {
        Engine::Tween::PunchScale(gift_Trans, {0.18f, 0.18f, 0}, 0.45f, 6, 1.0f);
    }
    if (gift_Img != nullptr && !_giftOpen_Spr.empty()) {
        gift_Img->sprite = _giftOpen_Spr;
    }
    if (gift_TMP != nullptr) {
        gift_TMP->gameObject()->SetActive(true);
    }
    SetShown(tapBt_Obj, false);
    SetShown(bonusBt_Obj, true);
    SetShown(continueBt_Obj, true);
    Sdk::Haptics::PlayPreset(Sdk::HapticPreset::Success);
}

void UIFreeGiftPanel::OnClick_ContinueBt() {
    if (isSwitching || wasRewarded) {
        return;
    }
    // Set before the payment, so a second click or an advert payout arriving during the leaving
    // second finds the gift already spent.
    wasRewarded = true;
    PlayPanelSound("Coin Pack");
    Pay(kGift);
    StartCoroutine(IELeave());
}

void UIFreeGiftPanel::OnClick_BonusBt() {
    if (isSwitching || wasRewarded || _uIManager == nullptr) {
        return;
    }
    // Nothing is marked as rewarded yet: if the advert never pays, Continue can still give the 100
    // coins.
    _uIManager->ShowAdRewarded(AdsRewardedIDs::freeGift_Bonus);
}

// The 200 replace the 100: once either is paid, nothing more is.
void UIFreeGiftPanel::OnAdsRewarded_Bonus() {
    if (isSwitching || wasRewarded) {
        return;
    }
    wasRewarded = true;
    if (gift_TMP != nullptr) {
        gift_TMP->gameObject()->SetActive(true);
        gift_TMP->SetText("+" + std::to_string(kBonusGift) + " <sprite=0>");
    }
    PlayPanelSound("Coin Bonus");
    Pay(kBonusGift);
    StartCoroutine(IELeave());
}

void UIFreeGiftPanel::Pay(int amount) {
    auto* finance = GameCore::Finance::FinanceManager::Instance();
    if (finance == nullptr) {
        return;
    }
    // The coins' effect starts from the box when it has a rectangle to take a world point from;
    // otherwise the payment goes out without a position.
    const auto* rect = gift_Trans != nullptr
                           ? gift_Trans->gameObject()->GetComponent<Engine::UI::RectTransform>()
                           : nullptr;
    if (rect != nullptr) {
        const Engine::Vector3 at =
            Other::Effect::Finance::UIEffectFinanceCollect::WorldPointOf(*rect);
        finance->IncreaseFinanceWithEffect(GameCore::Finance::FinanceType::Coin, amount, at.x,
                                           at.y);
    } else {
        finance->IncreaseFinanceWithEffect(GameCore::Finance::FinanceType::Coin, amount);
    }
    // The amount tells the two choices apart: "free_gift_100" or "free_gift_200". The save follows
    // the payment so that it includes the new coins.
    GameAnalytics::GameAnalyticsManager::LogEvent("free_gift_" + std::to_string(amount));
    GameManager::SaveGameData_Handle();
}

Engine::Routine UIFreeGiftPanel::IELeave() {
    // Raised for the whole wait, this turns away the tap, both payout buttons and the advert's
    // payout.
    isSwitching = true;
    co_await Engine::WaitForSecondsRealtime{1.0f};
    if (_uIManager == nullptr) {
        co_return;
    }
    // The way out is chosen in order: the screen the lookup names, then one step back in the
    // history, then simply leaving, as when the gift lies over the play field.
    UIPanelAbstract* back = _returnPanel ? _returnPanel() : nullptr;
    if (back != nullptr) {
        _uIManager->SwitchPanel(back);
    } else if (_uIManager->GetLastestPanel() != nullptr) {
        _uIManager->BackPanel();
    } else {
        _uIManager->LeavePanel(this);
    }
}

}  // namespace MyManager::UI::Menu
