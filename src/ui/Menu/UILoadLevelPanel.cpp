/*
 * Watches a level being built and then starts it or returns the player home. UpdateUI takes the
 * build task from the gameplay manager, and a coroutine polls it, updating the status line and the
 * progress. The coroutine starts when the panel opens or when its open animation ends, depending
 * on the scene setting. A missing task is treated as a failed load, so UpdateUI has to have stored
 * one before the coroutine looks.
 */
#include "ui/Menu/UILoadLevelPanel.h"

#include <cstdio>

#include "gameplay/GameplayManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Waits.h"
#include "ui/Menu/UIHomePanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {
namespace {

using GameCore::Gameplay::GameplayManager;
using Threading::TaskProgressStatus;

// The dots step on real time, so the line moves even while the game's clock stands still.
constexpr float kDotSeconds = 0.05f;
// A pass over the three texts takes at least 0.15 seconds (3 x 0.05). The task's end is checked
// between passes, so it can be noticed that much late.
constexpr const char* kLoadingDots[] = {"Loading.", "Loading..", "Loading..."};

// "{0:00.0}%": at least two digits before the point, one after.
std::string PercentText(float fraction) {
    char text[16];
    // The width of 4 counts the point and the decimal: 0.073 gives "07.3%", 0.5 gives "50.0%" and
    // 1 gives "100.0%".
    std::snprintf(text, sizeof text, "%04.1f%%", static_cast<double>(fraction) * 100.0);
    return text;
}

}  // namespace

void UILoadLevelPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
}

void UILoadLevelPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UILoadLevelPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (!_isEnable_OpenAnim) {
        RestartLoading();
    }
}

void UILoadLevelPanel::UpdateUI() {
    // A button left from an earlier load must not be pressed while this level is still being made.
    if (Engine::GameObject* start = _startLevel_Obj.Get()) {
        start->SetActive(false);
    }
    const GameplayManager* gameplay = GameplayManager::Instance();
    // The shared pointer keeps the task readable for the coroutine even if the manager lets go of
    // it.
    _taskProgress = gameplay != nullptr ? gameplay->CreateLevel_TaskProgress() : nullptr;
    ShowProgress();
}

bool UILoadLevelPanel::OnAnimationEvent(const std::string& name) {
    if (name == "AnimEvent_OnOpenPanelDone") {
        AnimEvent_OnOpenPanelDone();
        return true;
    }
    // Names this panel does not know go to the base class, whose answer is passed on.
    return UIPanelAbstract::OnAnimationEvent(name);
}

void UILoadLevelPanel::AnimEvent_OnOpenPanelDone() {
    RestartLoading();
}

void UILoadLevelPanel::RestartLoading() {
    // An earlier watch has to stop first; two at once could both start the level or both send the
    // player home.
    StopCoroutine(_ieLoading);
    _ieLoading = StartCoroutine(IELoading());
}

Engine::Routine UILoadLevelPanel::IELoading() {
    // The task is first read after this wait, so one that UpdateUI stores in the meantime is the
    // one watched.
    co_await Engine::WaitForFrame{};
    while (_taskProgress != nullptr && !_taskProgress->IsDone()) {
        for (const char* dots : kLoadingDots) {
            co_await Engine::WaitForSecondsRealtime{kDotSeconds};
            ShowStatus(dots);
            ShowProgress();
        }
    }
    // Brings the bar to its last value, also when the task was done from the start and the loop
    // did not run.
    ShowProgress();
    // Being done is not enough: a task that finished in a state other than Completed takes the
    // failure path too.
    if (_taskProgress == nullptr ||
        _taskProgress->TaskProgressStatus() != TaskProgressStatus::Completed) {
        // Back home, where the player can try again; the message says why.
        if (_uIManager != nullptr) {
            _uIManager->SwitchPanel(UIHomePanel::Instance());
            if (auto* notification = Popup::UINotificationPanel::Instance()) {
                notification->Setup(_loadFailedTitle_Text, _loadFailedSub_Text);
                _uIManager->OpenPanel(notification);
            }
        }
        co_return;
    }
    ShowStatus("Load completed");
    // Real time again, so a stopped game clock cannot hold the start back.
    co_await Engine::WaitForSecondsRealtime{_delayStartGame};
    if (_isEnable_AutoStartGame) {
        StartLevel();
        if (Engine::GameObject* start = _startLevel_Obj.Get()) {
            start->SetActive(false);
        }
    } else if (Engine::GameObject* start = _startLevel_Obj.Get()) {
        start->SetActive(true);
    }
}

void UILoadLevelPanel::OnClick_StartLevelBt() {
    StartLevel();
}

void UILoadLevelPanel::StartLevel() {
    if (_uIManager == nullptr) {
        return;
    }
    const auto start = [] {
        // The manager is looked up when the callback runs, not when it is handed to SwitchPanel.
        if (GameplayManager* gameplay = GameplayManager::Instance()) {
            gameplay->StartLevel(true);
        }
    };
    if (UIPanelAbstract* play = _uIManager->_playPanel.Get()) {
        _uIManager->SwitchPanel(play, {}, start);
        return;
    }
    // No play screen in this interface: the level starts on the play field under the menus.
    Engine::Debug::Diagnostic("UILoadLevelPanel: no play screen; the level starts under it");
    start();
    _uIManager->LeavePanel(this);
}

void UILoadLevelPanel::ShowStatus(const std::string& text) {
    if (Engine::UI::Text* status = _status_TMP.Get()) {
        status->SetText(text);
    }
}

void UILoadLevelPanel::ShowProgress() {
    const float fraction = _taskProgress != nullptr ? _taskProgress->PercentCompleted() : 0.0f;
    if (Engine::UI::Slider* slider = _progress_Slider.Get()) {
        // Moving the bar from code must not fire the slider's change handlers.
        slider->SetValueWithoutNotify(fraction);
    }
    if (Engine::UI::Text* label = _progress_TMP.Get()) {
        label->SetText(PercentText(fraction));
    }
}

}  // namespace MyManager::UI::Menu
