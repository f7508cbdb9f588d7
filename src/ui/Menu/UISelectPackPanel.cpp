/*
 * Builds the list of packs, keeps the focused one in view and routes a chosen pack to its levels,
 * its unlock popup or a notice. LoadPanel tops the list up through the scene's _makePackBt, then
 * RegisterButtons rebuilds uISelectPackBts from the children of bts_Parent, so the hierarchy
 * decides the numbering. UpdateUI walks that vector and depends on a registration after the
 * children change. OnClick_SelectPackBt takes the same index and turns it into a level number with
 * kPackSize.
 */
#include "ui/Menu/UISelectPackPanel.h"

#include "gameplay/GameplayManager.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LotrixScoring.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/Menu/UIHomePanel.h"
#include "ui/Menu/UISelectLevelPanel.h"
#include "ui/Menu/UISelectPackBt.h"
#include "ui/Menu/UISettingPanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/Popup/UIUnlockPackPanel.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {
namespace {

using Gameplays::Lotrix::GameplayController_Lotrix;
using Gameplays::Lotrix::LotrixScoring::kPackSize;

// Packs of the parking mode: every level the controller has, thirty to a pack.
int PackCount() {
    // Rounds up so that a partly filled last pack still counts: with 30 to a pack, 61 levels give
    // (61 + 29) / 30 = 3. Without a controller or levels the count is 0 and LoadPanel adds no
    // button.
    const auto* controller = GameplayController_Lotrix::Instance();
    const int total = controller != nullptr ? controller->TotalLevel() : 0;
    return total > 0 ? (total + kPackSize - 1) / kPackSize : 0;
}

}  // namespace

void UISelectPackPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    RegisterButtons();
    // The spacing is fitted once, here, so a later change of the screen's shape does not reach it.
    FitSpacing();
}

void UISelectPackPanel::OnDestroy() {
    // Another panel may have taken over instance_ since; clearing it then would hide the live one.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UISelectPackPanel::LoadPanel() {
    UIPanelAbstract::LoadPanel();
    Engine::Transform* parent = bts_Parent.Get();
    if (parent == nullptr || !_makePackBt) {
        return;
    }
    // Starting at the registered count makes a repeated load add just what is missing: 4 buttons
    // and 7 packs create indices 4, 5 and 6. New buttons enter the vector only through the
    // RegisterButtons call after the loop.
    for (int index = static_cast<int>(uISelectPackBts.size()); index < PackCount(); ++index) {
        _makePackBt(parent, index);
    }
    RegisterButtons();
}

void UISelectPackPanel::RegisterButtons() {
    uISelectPackBts.clear();
    Engine::Transform* parent = bts_Parent.Get();
    if (parent == nullptr) {
        return;
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        if (auto* button = parent->GetChild(i)->gameObject()->GetComponent<UISelectPackBt>()) {
            // The pack number is the child's position, counting children without the component
            // too, so anything placed ahead of the buttons shifts their packs.
            button->Register(this, i);
            uISelectPackBts.push_back(button);
        }
    }
}

void UISelectPackPanel::FitSpacing() {
    Engine::Transform* parent = bts_Parent.Get();
    auto* layout = parent != nullptr
                       ? parent->gameObject()->GetComponent<Engine::UI::VerticalLayoutGroup>()
                       : nullptr;
    if (layout == nullptr || Engine::Screen::height() <= 0) {
        return;
    }
    // A negative _baseSpacing means the scene's value has not been read yet. Keeping the first
    // reading stops repeated calls from scaling a spacing that was already scaled.
    if (_baseSpacing < 0.0f) {
        _baseSpacing = layout->spacing;
    }
    const float ratio =
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // 0.5625 is 9 / 16. A 1080 by 2400 screen has a ratio of 0.45, so a spacing of 20 becomes 20 *
    // 0.5625 / 0.45 = 25; wider screens get the scene's spacing back.
    layout->spacing = ratio < 0.5625f ? _baseSpacing * 0.5625f / ratio : _baseSpacing;
}

void UISelectPackPanel::LateUpdate() {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
    Engine::UI::ScrollRect* scroll = _scroll.Get();
    const Engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // Work is done only when the selection changes, otherwise the list would be pulled back each
    // frame while the player scrolls it by hand.
    if (scroll == nullptr || scroll->content == nullptr || selected == _followed) {
        return;
    }
    // Stored before the checks below, so focus that moves to something else and back to the same
    // button scrolls to it again. The pointer is only compared, never followed.
    _followed = selected;
    const auto* target =
        selected != nullptr ? selected->GetComponent<Engine::UI::RectTransform>() : nullptr;
    const auto* view = scroll->viewport != nullptr
                           ? scroll->viewport
                           : scroll->GetComponent<Engine::UI::RectTransform>();
    if (target == nullptr || view == nullptr ||
        selected->GetComponent<UISelectPackBt>() == nullptr) {
        return;
    }
    // Where the list stands this frame (it is laid out again before it is drawn). Screen
    // rectangles run downwards; moving the content up (a larger y) lifts the button.
    Engine::UI::LayoutRebuilder::RebuildAll();
    const Engine::Rect button = target->ScreenRect();
    const Engine::Rect window = view->ScreenRect();
    float shift = 0.0f;
    // With a window from 100 to 600, a button from 580 to 660 gives a shift of 60, and one
    // starting at 70 gives -30. A button wholly inside leaves the shift at 0 and the list
    // untouched.
    if (button.y + button.height > window.y + window.height) {
        shift = button.y + button.height - (window.y + window.height);
    } else if (button.y < window.y) {
        shift = button.y - window.y;
    }
    if (shift != 0.0f) {
        // Leftover scrolling is stopped first, or it could carry the list on from the corrected
        // position.
        scroll->StopMovement();
        scroll->content->anchoredPosition.y += shift;
    }
}

void UISelectPackPanel::UpdateUI() {
    for (UISelectPackBt* button : uISelectPackBts) {
        button->UpdateUI();
    }
    // Enter opens the pack of the level the player plays next.
    const auto* gameplay = GameCore::Gameplay::GameplayManager::Instance();
    const auto mode = gameplay != nullptr ? gameplay->GetGameplayModeData_Normal() : nullptr;
    const int pack = mode != nullptr ? GameplayController_Lotrix::GetPack(mode->LevelIndex()) : 0;
    UISelectPackBt* chosen = nullptr;
    for (UISelectPackBt* button : uISelectPackBts) {
        // The buttons are in ascending order, so the last match wins: pack 2 of five picks button
        // 2, and pack 9 picks the last one. The null test makes the first button the fallback.
        if (chosen == nullptr || button->Index() <= pack) {
            chosen = button;
        }
    }
    SetDefaultButton(chosen != nullptr ? chosen->GetComponent<Engine::UI::Button>() : nullptr);
}

void UISelectPackPanel::OnClick_SelectPackBt(int index) {
    if (_uIManager == nullptr) {
        return;
    }
    _uIManager->PlayAudio_Button();
    // A tap that lands while the screen is already leaving does nothing.
    if (!_uIManager->IsFree() || !IsFree()) {
        return;
    }
    const auto* controller = GameplayController_Lotrix::Instance();
    // Availability goes by the pack's first level, so index 2 asks for level 60 when a pack has
    // 30. It is tested before the lock, so no unlock is offered for a pack without levels.
    if (controller == nullptr || !controller->IsAvaliableLevel(index * kPackSize)) {
        if (auto* notification = Popup::UINotificationPanel::Instance()) {
            notification->Setup(_packUnavailable_Text);
            _uIManager->OpenPanel(notification);
        }
        return;
    }
    if (GameplayController_Lotrix::IsPackUnlock(index)) {
        if (UISelectLevelPanel* levels = UISelectLevelPanel::Instance()) {
            // The pack is set before the switch, so the level panel already knows it when it
            // opens.
            levels->SetPackIndex(index);
            _uIManager->SwitchPanel(levels);
        }
        return;
    }
    if (auto* unlock = Popup::UIUnlockPackPanel::Instance()) {
        unlock->Setup(index);
        _uIManager->OpenPanel(unlock);
    }
}

void UISelectPackPanel::OnClick_SettingBt() {
    if (_uIManager == nullptr || !_uIManager->IsFree()) {
        return;
    }
    // The callback captures nothing and looks the manager up again, as it may run after an advert,
    // when this panel's state can no longer be counted on.
    _uIManager->ShowAdWithPanel(
        [] {
            if (auto* ui = UIManager::Instance()) {
                ui->SwitchPanel(UISettingPanel::Instance());
            }
        },
        GameRemote::GameRemoteData::Ads_inter_allow_setting());
}

void UISelectPackPanel::OnClick_BackBt() {
    if (_uIManager != nullptr && _isEnable_BackBt) {
        _uIManager->SwitchPanel(UIHomePanel::Instance());
    }
}

}  // namespace MyManager::UI::Menu
