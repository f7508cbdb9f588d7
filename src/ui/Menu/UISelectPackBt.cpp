/*
 * Shows one pack's state on its button, drawn from the controller's answers about the pack's first
 * level and its unlocking, and forwards taps to the panel with the pack's index. Register has to
 * run before UpdateUI, which needs both the index and the panel's icons.
 */
#include "ui/Menu/UISelectPackBt.h"

#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LotrixScoring.h"
#include "ui/Menu/PackButtonFace.h"
#include "ui/Menu/UISelectPackPanel.h"

namespace MyManager::UI::Menu {

using Gameplays::Lotrix::GameplayController_Lotrix;

void UISelectPackBt::Register(UISelectPackPanel* panel, int packIndex) {
    panel_ = panel;
    index = packIndex;
}

void UISelectPackBt::OnClick_Bt() {
    if (panel_ != nullptr) {
        panel_->OnClick_SelectPackBt(index);
    }
}

void UISelectPackBt::UpdateUI() {
    // Index of the pack's first level: with a pack size of 30, pack 3 starts at 90. Its
    // availability stands for the whole pack.
    const int first = index * Gameplays::Lotrix::LotrixScoring::kPackSize;
    const auto* controller = GameplayController_Lotrix::Instance();
    const bool available = controller != nullptr && controller->IsAvaliableLevel(first);
    const PackButtonFace face =
        PackButtonFaceOf(index, available, GameplayController_Lotrix::IsPackUnlock(index),
                         GameplayController_Lotrix::GetHighestPackLevelIndex(first));
    if (Engine::UI::Image* icon = icon_Img.Get(); icon != nullptr && panel_ != nullptr) {
        icon->overrideSprite =
            face.unlockedIcon ? panel_->UnlockIncon_Spr() : panel_->LockIcon_Spr();
        // The icon and the percentage exclude each other: this hides the icon exactly when the
        // percent text is shown.
        icon->gameObject()->SetActive(!face.showPercent);
    }
    if (Engine::UI::Text* progress = progress_TMP.Get()) {
        progress->SetText(face.progressText);
    }
    if (Engine::UI::Image* fill = fill_Img.Get()) {
        fill->SetFillAmount(face.fill);
    }
    if (Engine::UI::Text* percent = progressPercent_TMP.Get()) {
        percent->SetText(face.percentText);
        percent->gameObject()->SetActive(face.showPercent);
    }
}

}  // namespace MyManager::UI::Menu
