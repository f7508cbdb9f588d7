/*
 * Colours a shop tab by comparing its own skin family with the one the shop holds, and hands
 * clicks back to the shop, so the selection is stored in the shop and never here.
 */
#include "ui/Menu/UISkinTabBt.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Menu/UISkinShopPanel.h"

namespace MyManager::UI::Menu {

void UISkinTabBt::Initialized() {
    // An image assigned in the scene wins; the lookup on this object only fills a gap.
    if (_skinTabBt_Img == nullptr) {
        _skinTabBt_Img = GetComponent<Engine::UI::Image>();
    }
    if (_skinTab_TMP != nullptr) {
        _skinTab_TMP->SetText(_skinType == GameCore::Skin::SkinType::Default ? "Default" : "");
    }
}

void UISkinTabBt::UpdateUI() {
    // Without a shop there is no selection or palette to read, so the colours stay as they are.
    if (_shop == nullptr) {
        return;
    }
    const bool on = _shop->_skinType == _skinType;
    if (_skinTabBt_Img != nullptr) {
        _skinTabBt_Img->SetColor(on ? _shop->_skinTabBtImgOn_Color : _shop->_skinTabBtImgOff_Color);
    }
    if (_skinTab_TMP != nullptr) {
        _skinTab_TMP->SetColor(on ? _shop->_skinTabTMPOn_Color : _shop->_skinTabTMPOff_Color);
    }
}

void UISkinTabBt::OnClick_Bt() {
    if (_shop != nullptr) {
        _shop->OnClick_SkinTabBt(_skinType);
    }
}

}  // namespace MyManager::UI::Menu
