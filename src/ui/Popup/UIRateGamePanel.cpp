/*
 * Runs a star-rating popup from setup to exit, holding a follow-up action that must run once when
 * the player leaves. Setup resets the pages and stores that action; a star tap records a
 * zero-based index, which the rate button then saves and uses to choose between immediate thanks
 * and the store page. After the store page, the next application focus change brings up the thanks
 * page. Leaving goes through the back step, which hands the action on only once the panel has
 * really begun to go, and delays it while the panel manager is still switching.
 */
#include "ui/Popup/UIRateGamePanel.h"

#include "core/GameManager.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/Utilities/SetShown.h"

namespace MyManager::UI::Popup {
namespace {

// Runs the follow-up once the panel manager has finished the switch the back step started (a
// switch asked for meanwhile would be refused), or at once when it is free.
Engine::Routine IEAfterSwitch(std::function<void()> action) {
    // The manager is looked up again on each check, so one that disappears during the wait ends it
    // instead of leaving a stale pointer.
    co_await Engine::WaitUntil{[] {
        const UIManager* ui = UIManager::Instance();
        return ui == nullptr || ui->IsFree();
    }};
    action();
}

void RunWhenFree(std::function<void()> action) {
    const UIManager* ui = UIManager::Instance();
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // Without a runtime nothing could drive the routine, so the action runs immediately rather
    // than being lost.
    if (ui == nullptr || ui->IsFree() || runtime == nullptr) {
        action();
        return;
    }
    runtime->StartRoutine(IEAfterSwitch(std::move(action)));
}

}  // namespace

void UIRateGamePanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
}

void UIRateGamePanel::OnDestroy() {
    // A panel registered later may already have replaced this one, and its registration must
    // survive.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UIRateGamePanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_OpenPopup();
    }
}

void UIRateGamePanel::SetFace(const Engine::Ref<Engine::UI::Button>& button,
                              const std::string& sprite) {
    Engine::UI::Button* b = button.Get();
    if (b == nullptr) {
        return;
    }
    // The button's target graphic takes the sprite when it is an image; otherwise an image on the
    // button's own object does, and with neither nothing changes.
    if (auto* image = dynamic_cast<Engine::UI::Image*>(b->targetGraphic)) {
        image->sprite = sprite;
    } else if (auto* own = b->GetComponent<Engine::UI::Image>()) {
        own->sprite = sprite;
    }
}

void UIRateGamePanel::BindStars() {
    // Setup may run for every showing, but the click handlers are registered on the first one
    // only.
    if (_starsBound) {
        return;
    }
    _starsBound = true;
    for (int i = 0; i < kStarCount; ++i) {
        if (Engine::UI::Button* star = _starBts[static_cast<size_t>(i)].Get()) {
            star->Listen(star->onClick, [this, i] { OnClick_StarBt(i); });
        }
    }
}

void UIRateGamePanel::Setup(std::function<void()> action) {
    _currentRateIndex = -1;
    _showThanksPanel = false;
    _showFeedbackPanel = false;
    _rateBtOpened = false;
    if (Engine::UI::Button* rate = _rateBt.Get()) {
        rate->SetInteractable(false);
    }
    SetFace(_rateBt, _greyBt_Spr);
    BindStars();
    for (const auto& star : _starBts) {
        if (Engine::UI::Button* b = star.Get()) {
            // A punch still running would keep changing the scale after the reset, so it is
            // stopped first.
            Engine::Tween::KillTweensOf(b->transform());
            b->transform()->SetLocalScale(Engine::Vector3::one());
        }
        SetFace(star, _starOff_Spr);
    }
    SetShown(_highlight, true);
    SetShown(_highlight1, false);
    ShowPage(_ratePanel.Get());
    rateAction = std::move(action);
}

void UIRateGamePanel::ShowPage(Engine::GameObject* page) {
    // Exactly the matching page stays visible; a null page hides every page that is set.
    SetShown(_ratePanel, _ratePanel.Get() == page);
    SetShown(_thanksPanel, _thanksPanel.Get() == page);
    SetShown(_feedbackPanel, _feedbackPanel.Get() == page);
}

void UIRateGamePanel::OnClick_StarBt(int btIndex) {
    if (btIndex < 0 || btIndex >= kStarCount) {
        return;
    }
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_Button();
    }
    SetShown(_highlight, false);
    if (!_rateBtOpened) {
        _rateBtOpened = true;
        if (Engine::UI::Button* rate = _rateBt.Get()) {
            rate->SetInteractable(true);
        }
        SetFace(_rateBt, _greenBt_Spr);
    }
    for (int i = 0; i < kStarCount; ++i) {
        // Stars up to the tapped one are lit: index 2 lights 0, 1 and 2 and clears 3 and 4.
        SetFace(_starBts[static_cast<size_t>(i)], i <= btIndex ? _starOn_Spr : _starOff_Spr);
    }
    if (Engine::UI::Button* star = _starBts[static_cast<size_t>(btIndex)].Get()) {
        // A fresh punch from the resting size, so quick taps never leave a star grown.
        Engine::Transform* t = star->transform();
        Engine::Tween::KillTweensOf(t);
        t->SetLocalScale(Engine::Vector3::one());
        Engine::Tween::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.15f, 10, 1.0f).SetUpdate(true);
    }
    // Only index 4, the fifth star, passes this test.
    SetShown(_highlight1, btIndex > 3);
    _currentRateIndex = btIndex;
}

void UIRateGamePanel::OnClick_RateBt() {
    if (_currentRateIndex < 0) {
        return;
    }
    // The saved value is the index, not the star count: three stars save 2.0.
    GameSetting::GameSettingData::SetRate_Value(static_cast<float>(_currentRateIndex));
    // The rating is kept at once: a player who rated is never asked again, even after a crash.
    if (GameSetting::GameSettingDataManager::IsInitialized()) {
        if (auto* settings = GameSetting::GameSettingDataManager::Instance()) {
            settings->SaveData();
        }
    }
    // Indices 0 to 3 stop here with thanks; index 4 goes on to the store.
    if (_currentRateIndex < kStarCount - 1) {
        ShowPage(_thanksPanel.Get());
        return;
    }
    GameManager::OpenURL(GameManager::GgGameLink());
    SetShown(_ratePanel, false);
    _showThanksPanel = true;
}

void UIRateGamePanel::OnApplicationFocus(bool /*hasFocus*/) {
    // The flag is used up by the first focus change in either direction, so later ones leave the
    // pages alone.
    if (_showThanksPanel) {
        ShowPage(_thanksPanel.Get());
    } else if (_showFeedbackPanel) {
        ShowPage(_feedbackPanel.Get());
    }
    _showThanksPanel = false;
    _showFeedbackPanel = false;
}

void UIRateGamePanel::OnClick_BackBt() {
    // Taken before the back step, which may change the current panel.
    const bool wasCurrent = _uIManager != nullptr && _uIManager->GetCurrentPanel() == this;
    UIPanelAbstract::OnClick_BackBt();
    // Back refused (the popup still stands, untouched): the follow-up waits for the real leave.
    const bool left =
        !gameObject()->activeSelf() ||
        (_uIManager != nullptr &&
         (!_uIManager->IsFree() || (wasCurrent && _uIManager->GetCurrentPanel() != this)));
    if (!left || !rateAction) {
        return;
    }
    // The member is emptied before the action runs, so a second back cannot repeat it and an
    // action that calls Setup again keeps its new follow-up.
    std::function<void()> action = std::move(rateAction);
    rateAction = {};
    RunWhenFree(std::move(action));
}

}  // namespace MyManager::UI::Popup
