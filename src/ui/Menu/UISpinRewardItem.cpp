/*
 * Fills one wheel slot's icon and text from the spin manager's table, looked up by the index that
 * Initialiazed stores before its first refresh; later refreshes reuse that index.
 */
#include "ui/Menu/UISpinRewardItem.h"

#include "economy/Reward/SpinReward/SpinRewardManager.h"
#include "economy/Skin/SkinManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MyManager::UI::Menu {

using GameCore::Reward::SpinReward::SpinRewardManager;

void UISpinRewardItem::Initialiazed(int index) {
    _index = index;
    UpdateUI();
}

void UISpinRewardItem::UpdateUI() {
    const auto* wheel = SpinRewardManager::Instance();
    const auto* slot = wheel != nullptr ? wheel->GetSpinRewardItem(_index) : nullptr;
    // No manager or no such slot: the icon and text already on display stay.
    if (slot == nullptr) {
        return;
    }
    std::string icon = slot->Icon();
    std::string info = std::to_string(slot->FinanceValue());
    if (slot->IsSkinReward()) {
        const auto* skins = GameCore::Skin::SkinManager::Instance();
        // Once all wheel skins are owned, info keeps the coin amount read above. A missing skin
        // manager counts as not all owned and shows "Skin".
        if (skins != nullptr && skins->IsUnlockAllSpinSkin(GameCore::Skin::SkinType::Default)) {
            // An empty default icon would blank the slot, so the slot's own icon is kept instead.
            icon = wheel->DefaultIcon().empty() ? icon : wheel->DefaultIcon();
        } else {
            info = "Skin";
        }
    }
    if (_icon_Img != nullptr) {
        _icon_Img->sprite = icon;
    }
    if (_info_TMP != nullptr) {
        _info_TMP->SetText(info);
    }
}

}  // namespace MyManager::UI::Menu
