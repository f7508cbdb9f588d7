/*
 * Unlocks a skin for the player and shows it on the shared preview with its own sounds. Setup must
 * run before OpenPanel, which displays the stored _skinIndex. ClosePanel undoes the opening: it
 * puts the preview away, stops the ambient sounds and brings the music back.
 */
#include "ui/Menu/UISkinRewardPanel.h"

#include "economy/Skin/SkinManager.h"
#include "ui/Element/SkinPreviewController.h"
#include "ui/Menu/EconomyPanelSounds.h"
#include "ui/Menu/OverlayBack.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {

using GameCore::Skin::SkinManager;
using GameCore::Skin::SkinType;

void UISkinRewardPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
}

void UISkinRewardPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UISkinRewardPanel::Setup(int skinIndex) {
    _skinIndex = skinIndex;
    if (auto* skins = SkinManager::Instance()) {
        // The unlock happens here, not on closing, so the player has the skin however the panel is
        // left.
        skins->UnlockSkin(skinIndex, SkinType::Default);
    }
    if (auto* preview = Element::SkinPreviewController::Instance()) {
        preview->AttachTo(_skinPreview_Holder);
        preview->PreviewSkin(skinIndex, SkinType::Default);
    }
}

void UISkinRewardPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    PlayPanelSound("Skin Music");
    PlayPanelSound("Skin Reward");
    LowerMusic(0.0f, 1.0f);
    // The preview is shared with the shop and may have been moved since Setup, so it is attached
    // to this holder and given the skin again.
    if (auto* preview = Element::SkinPreviewController::Instance()) {
        preview->AttachTo(_skinPreview_Holder);
        preview->PreviewSkin(_skinIndex, SkinType::Default);
    }
    if (_playConfetti) {
        _playConfetti();
    }
}

void UISkinRewardPanel::ClosePanel() {
    UIPanelAbstract::ClosePanel();
    if (_uIManager != nullptr) {
        _uIManager->RemoveActiveMenu(this);
    }
    if (auto* preview = Element::SkinPreviewController::Instance()) {
        preview->DeactivePreview();
    }
    StopAmbientSounds();
    LowerMusic(1.0f, 0.5f);
}

void UISkinRewardPanel::OnClick_BackBt() {
    StepBack(*this);
}

}  // namespace MyManager::UI::Menu
