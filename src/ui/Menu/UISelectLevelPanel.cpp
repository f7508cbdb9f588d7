/*
 * Collects the scene's level buttons once, then reuses them for whichever pack is chosen by
 * renumbering them from packIndex. A tap travels from the button to OnClick_SelectLevelBt, which
 * checks that nothing else is under way and that the level may be played, then replaces the level
 * in play and switches to the loading panel. The button list and its row and column lists are
 * filled together and share one index, which arrow-key movement relies on.
 */
#include "ui/Menu/UISelectLevelPanel.h"

#include <cctype>
#include <cstdlib>

#include "core/GameManager.h"
#include "gameplay/Abstract/GameplayControllerAbstract.h"
#include "gameplay/GameplayManager.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LotrixScoring.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/Menu/UISelectLevelBt.h"
#include "ui/Menu/UISelectPackBt.h"
#include "ui/Menu/UISelectPackPanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {
namespace {

using GameCore::Gameplay::GameplayManager;
using Gameplays::Lotrix::GameplayController_Lotrix;
using Gameplays::Lotrix::LotrixScoring::kPackSize;

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, which a plain char can hold.
std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Level choice waits while a level is being cleared or ended.
bool GameplayIsBusy() {
    // A missing manager counts as busy, so callers that return on busy may use the manager
    // afterwards without a null check.
    const GameplayManager* gameplay = GameplayManager::Instance();
    return gameplay == nullptr || gameplay->IsUnloading() || gameplay->IsEnding();
}

}  // namespace

void UISelectLevelPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    UpdateInstance();
    RegisterButtons();
}

void UISelectLevelPanel::OnDestroy() {
    // Another mode's panel may have become the Instance by now, and its pointer must survive this
    // one's destruction.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UISelectLevelPanel::RegisterButtons() {
    // All three lists are emptied together, so registering again neither duplicates buttons nor
    // shifts the shared index.
    uISelectLevelBts.clear();
    rowOf_.clear();
    columnOf_.clear();
    Engine::Transform* rows = horizontalsParent.Get();
    if (rows == nullptr) {
        return;
    }
    for (int r = 0; r < rows->childCount(); ++r) {
        Engine::Transform* row = rows->GetChild(r);
        // Counts buttons rather than children: in a row of spacer, button, button, the buttons get
        // columns 0 and 1.
        int column = 0;
        for (int c = 0; c < row->childCount(); ++c) {
            auto* button = row->GetChild(c)->gameObject()->GetComponent<UISelectLevelBt>();
            if (button == nullptr) {
                continue;
            }
            // Register comes before Setup, which reads the panel for the sprites and the
            // difficulty. The list size before the push is the button's number, so the first gets
            // 0.
            button->Register(this);
            button->Setup(static_cast<int>(uISelectLevelBts.size()));
            uISelectLevelBts.push_back(button);
            rowOf_.push_back(r);
            columnOf_.push_back(column++);
        }
    }
}

void UISelectLevelPanel::OpenPanel() {
    const UISelectPackPanel* packs = UISelectPackPanel::Instance();
    Engine::UI::Text* banner = banner_TMP.Get();
    if (packs != nullptr && banner != nullptr) {
        for (const UISelectPackBt* button : packs->Buttons()) {
            const Engine::UI::Text* name = button->name_TMP.Get();
            // The pack is matched by its index, not its place in the list. If none matches, the
            // banner keeps its earlier text.
            if (button->Index() == packIndex && name != nullptr) {
                banner->SetText(Upper(name->text()));
            }
        }
    }
    UIPanelAbstract::OpenPanel();
}

void UISelectLevelPanel::UpdateUI() {
    for (std::size_t i = 0; i < uISelectLevelBts.size(); ++i) {
        // With a pack size of 30, button 4 of pack 2 gets level index 64 and is labelled 65.
        uISelectLevelBts[i]->Setup(static_cast<int>(i) + packIndex * kPackSize);
    }
    // Runs after the loop because the choice reads the level index and lock state that Setup has
    // just stored.
    ChooseDefaultButton();
}

void UISelectLevelPanel::ChooseDefaultButton() {
    const GameplayManager* gameplay = GameplayManager::Instance();
    const auto mode = gameplay != nullptr
                          ? gameplay->GetGameplayModeData(GameCore::Gameplay::GameplayType::Lotrix)
                          : nullptr;
    const int current = mode != nullptr ? static_cast<int>(mode->LevelIndex()) : -1;
    UISelectLevelBt* chosen = nullptr;
    for (UISelectLevelBt* button : uISelectLevelBts) {
        if (button->LevelIndex() == current) {
            chosen = button;
            break;
        }
        // The first button is taken even when locked, so a non-empty grid has a default; each
        // later unlocked one replaces it. With levels 0 to 6 open, the rest locked and the current
        // level in another pack, button 6 is chosen.
        if (!button->IsLocked() || chosen == nullptr) {
            chosen = button;
        }
    }
    SetDefaultButton(chosen != nullptr ? chosen->GetComponent<Engine::UI::Button>() : nullptr);
}

int UISelectLevelPanel::DifficultyOf(int levelIndex) {
    const auto* controller = GameplayController_Lotrix::Instance();
    if (controller == nullptr || !controller->IsAvaliableLevel(levelIndex)) {
        return 0;
    }
    return difficulties_.Of(controller->LevelResourcePath(levelIndex));
}

void UISelectLevelPanel::OnClick_SelectLevelBt(int levelIndex) {
    if (_uIManager == nullptr) {
        return;
    }
    _uIManager->PlayAudio_Button();
    // Taps while the level is cleared, ended, or the screens are switching do nothing: one tap,
    // one level.
    GameplayManager* gameplay = GameplayManager::Instance();
    // GameplayIsBusy has to come first: it rules out a null manager before IsLoading is called on
    // it.
    if (GameplayIsBusy() || !_uIManager->IsFree() || !IsFree() || gameplay->IsLoading()) {
        return;
    }
    if (!GameManager::IsTestMode()) {
        const auto* controller = gameplay->GameplayControllerAbstract();
        const char* refusal = nullptr;
        // Availability is tested before the lock, so a level that is both missing and locked is
        // reported as unavailable.
        if (controller == nullptr || !controller->IsAvaliableLevel(levelIndex)) {
            refusal = _levelUnavailable_Text;
        } else if (GameplayController_Lotrix::GetHighestPackLevelIndex(levelIndex) < levelIndex) {
            refusal = _levelLocked_Text;
        }
        if (refusal != nullptr) {
            if (auto* notification = Popup::UINotificationPanel::Instance()) {
                notification->Setup(refusal);
                _uIManager->OpenPanel(notification);
            }
            UpdateUI();
            return;
        }
    }
    gameplay->ClearLevel(true);
    gameplay->CreateLevel_Immediately(gameplay->GameplayType(), levelIndex);
    if (UIPanelAbstract* loading = _uIManager->_loadingPanel.Get()) {
        _uIManager->SwitchPanel(loading);
    }
    // Redraws the buttons and picks the default again from the mode's data as it stands after the
    // level request.
    UpdateUI();
}

void UISelectLevelPanel::OnClick_PlayNow() {
    if (_uIManager != nullptr) {
        _uIManager->SwitchPanel(_uIManager->_playPanel.Get());
    }
}

void UISelectLevelPanel::OnClick_BackBt() {
    if (_uIManager == nullptr || !_isEnable_BackBt || GameplayIsBusy() || !_uIManager->IsFree()) {
        return;
    }
    _uIManager->BackPanel();
}

Engine::UI::Button* UISelectLevelPanel::ArrowFocus(Engine::UI::Button* focused, int dx,
                                                   int dy) const {
    if (uISelectLevelBts.empty() || (dx == 0 && dy == 0)) {
        return nullptr;
    }
    int at = -1;
    for (std::size_t i = 0; i < uISelectLevelBts.size(); ++i) {
        // The focus is a Button and the list holds UISelectLevelBt components, so they are
        // compared through the object they share.
        if (focused != nullptr && uISelectLevelBts[i]->gameObject() == focused->gameObject()) {
            at = static_cast<int>(i);
        }
    }
    if (at < 0) {
        // Nothing of the grid has the focus yet: the first press lands on the default button.
        Engine::UI::Button* fallback = DefaultButton();
        return fallback != nullptr ? fallback
                                   : uISelectLevelBts.front()->GetComponent<Engine::UI::Button>();
    }
    // The button one step away in the grid; at an edge the focus stays where it is.
    const int row = rowOf_[static_cast<std::size_t>(at)] + dy;
    // From row 1, column 2, a dx of 1 looks for row 1, column 3. A positive dy moves to a later
    // row, and a shorter row without that column gives no match.
    const int column = columnOf_[static_cast<std::size_t>(at)] + dx;
    for (std::size_t i = 0; i < uISelectLevelBts.size(); ++i) {
        if (rowOf_[i] == row && columnOf_[i] == column) {
            return uISelectLevelBts[i]->GetComponent<Engine::UI::Button>();
        }
    }
    return focused;
}

}  // namespace MyManager::UI::Menu
