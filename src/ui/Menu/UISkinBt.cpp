/*
 * Draws one shop tile from the skin manager's state and turns its taps into calls on the shop.
 * Setup binds the tile to a skin and writes the caption of the buy button; UpdateUI then redraws
 * icon, background and buttons from the current lock, preview and worn state, so Setup has to come
 * first. Taps change no skin state here: they go to the shop with the stored skin index.
 */
#include "ui/Menu/UISkinBt.h"

#include "economy/Skin/SkinManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Menu/UISkinShopPanel.h"
#include "ui/UIManager.h"
#include "ui/Utilities/SetShown.h"

namespace MyManager::UI::Menu {

using GameCore::Skin::SkinItemInfo;
using GameCore::Skin::SkinManager;

namespace {

// A non-null result also proves that the manager and the shop exist, so callers use both without
// further checks once they have the info.
const SkinItemInfo* InfoOf(const UISkinShopPanel* shop, int skinIndex) {
    const auto* skins = SkinManager::Instance();
    return skins != nullptr && shop != nullptr ? skins->GetSkinInfo(skinIndex, shop->_skinType)
                                               : nullptr;
}

// An advert skin in the strict sense: neither bought with coins nor found elsewhere.
bool IsOnlyAdvertSkin(const SkinItemInfo& info) {
    // The exclusions decide mixed cases: a skin flagged for both adverts and the spin fails here,
    // and Setup captions it "Spin Only".
    return !info.IsFinancePurchase() && !info.IsFreeSkin() && !info.IsSpinSkin() &&
           info.IsAdsSkin();
}

}  // namespace

bool UISkinBt::Active() const {
    return gameObject()->activeSelf();
}

void UISkinBt::SetActive(bool value) {
    gameObject()->SetActive(value);
}

std::string UISkinBt::BuyCaption() const {
    return _buyCost_TMP != nullptr ? _buyCost_TMP->text() : std::string();
}

// Both callers have found the skin's info first, so _shop is set here. With 1 advert watched of 3
// required the caption ends in "1/3". Without saved data for the skin the old face stays and the
// advert icon remains hidden.
void UISkinBt::SetAdvertCaption() {
    const SkinItemInfo* info = InfoOf(_shop, _skinIndex);
    const auto* skins = SkinManager::Instance();
    const auto data = skins != nullptr ? skins->GetSkinData(_shop->_skinType) : nullptr;
    const auto* entry = data != nullptr ? data->Element(_skinIndex) : nullptr;
    if (info == nullptr || entry == nullptr) {
        return;
    }
    if (_buyBt_Img != nullptr) {
        _buyBt_Img->sprite = _shop->SkinBtWatchAd_Spr();
    }
    if (_buyCost_TMP != nullptr) {
        _buyCost_TMP->SetText("   " + std::to_string(entry->_progress) + "/" +
                              std::to_string(info->AdsSkin_Require()));
    }
    SetShown(_adsImg, true);
}

void UISkinBt::Setup(int skinIndex) {
    SetShown(_adsImg, false);
    _skinIndex = skinIndex;
    const SkinItemInfo* info = InfoOf(_shop, skinIndex);
    if (info == nullptr) {
        _canActive = false;
        SetActive(false);
        return;
    }
    // This only marks the tile as showable; nothing in this class switches its object back on
    // after SetActive(false).
    _canActive = true;
    // A coin price wins over the other flags, because this branch returns before they are read.
    if (info->IsFinancePurchase()) {
        if (_buyBt_Img != nullptr) {
            _buyBt_Img->sprite = _shop->SkinBtBuy_Spr();
        }
        if (_buyCost_TMP != nullptr) {
            _buyCost_TMP->SetText(std::to_string(info->FinancePurchaseCost()) + " <sprite=0>");
        }
        return;
    }
    // Stays for a skin that is both free and spin, and for one with no source flag at all.
    std::string caption = "Events Only";
    if (info->IsFreeSkin() && !info->IsSpinSkin()) {
        caption = "Levels Only";
    } else if (!info->IsFreeSkin() && info->IsSpinSkin()) {
        caption = "Spin Only";
    } else if (IsOnlyAdvertSkin(*info)) {
        SetAdvertCaption();
        return;
    }
    if (_buyCost_TMP != nullptr) {
        _buyCost_TMP->SetText(caption);
    }
}

void UISkinBt::UpdateUI() {
    SetShown(_adsImg, false);
    const auto* skins = SkinManager::Instance();
    const SkinItemInfo* info = InfoOf(_shop, _skinIndex);
    if (info == nullptr) {
        _canActive = false;
        SetActive(false);
        SetShown(_buyBt, false);
        SetShown(_useBt, false);
        SetShown(_equipObj, false);
        if (_icon_Img != nullptr && skins != nullptr) {
            _icon_Img->sprite = skins->GetSkinUnknownIcon(_shop->_skinType);
        }
        return;
    }
    const bool unlocked = skins->IsUnlockSkin(_skinIndex, _shop->_skinType);
    if (_icon_Img != nullptr) {
        _icon_Img->sprite = unlocked ? info->UnlockIcon() : info->LockIcon();
    }
    if (_skinBt_Img != nullptr) {
        _skinBt_Img->sprite = skins->IsPreviewSkin(_skinIndex, _shop->_skinType)
                                  ? _shop->SkinBtPreview_Spr()
                                  : _shop->SkinBtNormal_Spr();
    }
    // An owned skin shows exactly one of the equip button and the worn mark.
    if (unlocked) {
        const bool worn = skins->IsEquipSkin(_skinIndex, _shop->_skinType);
        SetShown(_buyBt, false);
        SetShown(_useBt, !worn);
        SetShown(_equipObj, worn);
        return;
    }
    SetShown(_buyBt, true);
    SetShown(_useBt, false);
    SetShown(_equipObj, false);
    // Advert progress can have moved since Setup, so this caption is rewritten; the others keep
    // Setup's text.
    if (IsOnlyAdvertSkin(*info)) {
        SetAdvertCaption();
    }
}

void UISkinBt::Click() {
    if (auto* ui = UIManager::Instance()) {
        ui->PlayAudio_Button();
    }
    if (_animator != nullptr) {
        _animator->SetTrigger(_anim_Click);
    } else {
        Engine::Tween::PunchScale(transform(), {0.08f, 0.08f, 0}, 0.25f, 6, 1.0f);
    }
}

void UISkinBt::OnClickBt() {
    Click();
    const auto* skins = SkinManager::Instance();
    if (skins == nullptr || _shop == nullptr) {
        return;
    }
    // The first tap previews, a second wears the skin if it is owned. Tapping a previewed skin
    // that is locked or already worn only plays the click feedback.
    if (!skins->IsPreviewSkin(_skinIndex, _shop->_skinType)) {
        _shop->OnClick_PreviewBt(_skinIndex);
    } else if (skins->IsUnlockSkin(_skinIndex, _shop->_skinType) &&
               !skins->IsEquipSkin(_skinIndex, _shop->_skinType)) {
        _shop->OnClick_EquipBt(_skinIndex);
    }
}

void UISkinBt::OnClick_BuyBt() {
    Click();
    if (_shop != nullptr) {
        _shop->OnClick_BuyBt(_skinIndex);
    }
}

void UISkinBt::OnClick_EquipBt() {
    Click();
    if (_shop != nullptr) {
        _shop->OnClick_EquipBt(_skinIndex);
    }
}

}  // namespace MyManager::UI::Menu
