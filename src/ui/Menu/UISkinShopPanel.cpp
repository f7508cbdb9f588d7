/*
 * Runs the skin shop: it fills a fixed set of tiles from the sorted skin list, carries out
 * preview, equip and buy, and pays out rewarded adverts. Initialized collects the tiles and
 * registers the callbacks; OpenPanel starts the staged reveal and refreshes. UpdateUI is the
 * common path after each change, running Setup and then UpdateUI on the tiles before it moves the
 * preview. _skinType selects the tab and applies to all these calls.
 */
#include "ui/Menu/UISkinShopPanel.h"

#include "economy/Finance/FinanceManager.h"
#include "economy/Skin/SkinManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/AdsRewardedIDs.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/ui/RectTransform.h"
#include "ui/Element/SkinPreviewController.h"
#include "ui/Menu/EconomyPanelSounds.h"
#include "ui/Menu/OverlayBack.h"
#include "ui/Menu/UISkinBt.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollect.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {

using GameCore::Skin::SkinManager;
using Plugin::Ads::AdsManager;
using Plugin::Ads::AdsRewardedIDs;

void UISkinShopPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    // Emptied first so that another initialization does not list the tiles twice.
    _uISkinBts.clear();
    _uISkinBts.reserve(30);
    if (_uiSkinBts_Parent != nullptr) {
        Engine::Transform* parent = _uiSkinBts_Parent->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            if (auto* tile = parent->GetChild(i)->gameObject()->GetComponent<UISkinBt>()) {
                tile->_animator = tile->gameObject()->GetComponent<Engine::Animator>();
                // Tiles look up their skin through _shop, so this must be set before the first
                // UpdateUI.
                tile->_shop = this;
                _uISkinBts.push_back(tile);
            }
        }
    }
    // The callback holds a bare this, so the registration must not outlive the panel. The coins
    // are paid only while AcceptsReward agrees.
    freeCoinPayout_ = AdsManager::SetRewardedPayout(AdsRewardedIDs::skinShop_FreeCoin, [this] {
        if (AcceptsReward()) {
            OnAdsRewarded_FreeCoin();
        }
    });
    // The advert skins' payout is the skin manager's; the shop registers it for the manager,
    // which cannot see the adverts.
    getSkinPayout_ = AdsManager::SetRewardedPayout(AdsRewardedIDs::skinShop_GetSkin, [] {
        if (auto* skins = SkinManager::Instance()) {
            skins->OnAdsRewarded_GetSkin();
        }
    });
    skinChanged_ = SkinManager::OnChangeSkin.Subscribe([this] {
        // A closed shop can ignore the change, because OpenPanel refreshes the tiles anyway.
        if (IsActive()) {
            UpdateUI();
        }
    });
}

void UISkinShopPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UISkinShopPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    // A reveal still running from an earlier opening is stopped, so that two never show tiles at
    // the same time.
    if (reveal_) {
        StopCoroutine(reveal_);
    }
    reveal_ = StartCoroutine(IEReveal());
    LowerMusic(0.25f, 1.0f);
    UpdateUI();
}

Engine::Routine UISkinShopPanel::IEReveal() {
    for (UISkinBt* tile : _uISkinBts) {
        // Tiles without a skin are passed over before the wait, so they leave no pause in the
        // sequence. Twenty usable tiles take about 20 * 0.05 = 1 second, in real time even when
        // the game's time is paused.
        if (!tile->CanActive()) {
            continue;
        }
        tile->SetActive(true);
        co_await Engine::WaitForSecondsRealtime{0.05f};
    }
    // An empty handle marks the reveal as finished, so the next OpenPanel has nothing to stop.
    reveal_ = {};
}

void UISkinShopPanel::ClosePanel() {
    UIPanelAbstract::ClosePanel();
    if (_uIManager != nullptr) {
        _uIManager->RemoveActiveMenu(this);
    }
    if (auto* skins = SkinManager::Instance()) {
        // A skin that was only tried on is dropped when the shop closes.
        skins->ResetSkinPreview();
    }
    LowerMusic(1.0f, 0.5f);
    if (auto* preview = Element::SkinPreviewController::Instance()) {
        preview->DeactivePreview();
    }
}

void UISkinShopPanel::AnimEvent_OnClosePanelDone() {
    UIPanelAbstract::AnimEvent_OnClosePanelDone();
    // Hiding waits for the end of the closing animation, so the tiles stay visible during it and
    // the next reveal starts from hidden ones.
    for (UISkinBt* tile : _uISkinBts) {
        tile->SetActive(false);
    }
}

void UISkinShopPanel::UpdateUI() {
    UIPanelAbstract::UpdateUI();
    for (std::size_t i = 0; i < _uISkinBts.size(); ++i) {
        UISkinBt* tile = _uISkinBts[i];
        // Tiles beyond the sorted list are given -1: with 30 tiles and 24 skins these are tiles 24
        // to 29. Setup must precede UpdateUI, which reads the index it stores.
        tile->Setup(i < _skinIndexsSort.size() ? _skinIndexsSort[i] : -1);
        tile->UpdateUI();
    }
    for (UISkinBt* tile : _uISkinBts) {
        // The first tile without a skin marks where the content ends. Positions run downwards as
        // negative y, so a base of 200 and a y of -900 give a height of 1100. If every tile has a
        // skin, the height is left alone.
        if (!tile->CanActive()) {
            if (_uiSkinBts_Parent != nullptr) {
                const float y = tile->GetComponent<Engine::UI::RectTransform>()->anchoredPosition.y;
                _uiSkinBts_Parent->SetSizeWithCurrentAnchors(1, _uiSkinBts_HeightBase - y);
            }
            break;
        }
    }
    auto* skins = SkinManager::Instance();
    auto* preview = Element::SkinPreviewController::Instance();
    // The activity check keeps a refresh of a closed shop from bringing back the preview that
    // ClosePanel put away.
    if (skins != nullptr && preview != nullptr && IsActive()) {
        if (const auto data = skins->GetSkinData(_skinType)) {
            preview->AttachTo(_skinPreview_Holder);
            preview->PreviewSkin(data->PreviewSkinIndex(), _skinType);
        }
    }
}

void UISkinShopPanel::ChangeSkinPlayer() const {
    // The hook is optional; without it a change of skin shows only in the shop.
    if (_changeSkinPlayer) {
        _changeSkinPlayer();
    }
}

void UISkinShopPanel::OnClick_PreviewBt(int skinIndex) {
    if (auto* skins = SkinManager::Instance()) {
        skins->PreviewSkin(skinIndex, _skinType);
    }
    UpdateUI();
}

void UISkinShopPanel::OnClick_EquipBt(int skinIndex) {
    if (auto* skins = SkinManager::Instance()) {
        skins->EquipSkin(skinIndex, _skinType);
    }
    UpdateUI();
    ChangeSkinPlayer();
}

void UISkinShopPanel::OnClick_BuyBt(int skinIndex) {
    if (auto* skins = SkinManager::Instance()) {
        // The outcome is not looked at, so the refresh and the hook below run even when nothing
        // was bought.
        skins->BuySkin(skinIndex, _skinType);
    }
    UpdateUI();
    ChangeSkinPlayer();
}

void UISkinShopPanel::OnClick_SkinTabBt(GameCore::Skin::SkinType skinType) {
    if (skinType == _skinType) {
        return;
    }
    _skinType = skinType;
    UpdateUI();
    // Setup only hides tiles, so those unused in the previous tab but needed in this one must be
    // shown here. They appear together, without the staged reveal.
    for (UISkinBt* tile : _uISkinBts) {
        tile->SetActive(tile->CanActive());
    }
}

void UISkinShopPanel::OnClick_FreeCoinBt() {
    if (_uIManager != nullptr) {
        // This only asks for the advert; the coins come from the callback registered in
        // Initialized.
        _uIManager->ShowAdRewarded(AdsRewardedIDs::skinShop_FreeCoin);
    }
}

void UISkinShopPanel::OnAdsRewarded_FreeCoin() {
    auto* finance = GameCore::Finance::FinanceManager::Instance();
    if (finance == nullptr) {
        return;
    }
    const auto* rect =
        freeCoinBt_Trans != nullptr
            ? freeCoinBt_Trans->gameObject()->GetComponent<Engine::UI::RectTransform>()
            : nullptr;
    // With the button's rectangle known, the coin effect is given its world point; otherwise the
    // same amount is paid without a position.
    if (rect != nullptr) {
        const Engine::Vector3 at =
            Other::Effect::Finance::UIEffectFinanceCollect::WorldPointOf(*rect);
        finance->IncreaseFinanceWithEffect(GameCore::Finance::FinanceType::Coin, kFreeCoin, at.x,
                                           at.y);
    } else {
        finance->IncreaseFinanceWithEffect(GameCore::Finance::FinanceType::Coin, kFreeCoin);
    }
}

void UISkinShopPanel::OnClick_BackBt() {
    StepBack(*this);
}

}  // namespace MyManager::UI::Menu
