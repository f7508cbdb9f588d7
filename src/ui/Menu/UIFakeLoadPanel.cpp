/*
 * Waits for a level's creation and then starts it. OpenPanel runs the stored action and then
 * begins IEFakeLoading, which polls the gameplay manager's task progress frame by frame. A
 * completed task leads, after a delay, to the play panel, with the level start handed to the
 * switch. Any other outcome opens the notification panel and ends the routine.
 */
#include "ui/Menu/UIFakeLoadPanel.h"

#include "gameplay/GameplayManager.h"
#include "platform/engine/Waits.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {
namespace {

using GameCore::Gameplay::GameplayManager;

}  // namespace

void UIFakeLoadPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
}

void UIFakeLoadPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UIFakeLoadPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (FakeLoadAction) {
        FakeLoadAction();
    }
    // Opening again replaces a wait that is still running, so two routines cannot both go on to
    // start the level.
    StopCoroutine(_ieFakeLoading);
    _ieFakeLoading = StartCoroutine(IEFakeLoading());
}

Engine::Routine UIFakeLoadPanel::IEFakeLoading() {
    co_await Engine::WaitForFrame{};
    const auto done = [] {
        const GameplayManager* gameplay = GameplayManager::Instance();
        const auto progress = gameplay != nullptr ? gameplay->CreateLevel_TaskProgress() : nullptr;
        // No progress object counts as done, so the loop cannot hang on a task that does not
        // exist; the check after it treats that case as a failure.
        return progress == nullptr || progress->IsDone();
    };
    while (!done()) {
        co_await Engine::WaitForFrame{};
    }
    const GameplayManager* gameplay = GameplayManager::Instance();
    const auto progress = gameplay != nullptr ? gameplay->CreateLevel_TaskProgress() : nullptr;
    if (progress == nullptr ||
        progress->TaskProgressStatus() != Threading::TaskProgressStatus::Completed) {
        if (auto* notification = Popup::UINotificationPanel::Instance();
            notification != nullptr && _uIManager != nullptr) {
            notification->Setup(_loadFailedTitle_Text, _loadFailedSub_Text);
            _uIManager->OpenPanel(notification);
        }
        co_return;
    }
    co_await Engine::WaitForSecondsRealtime{_delayStartGame};
    const auto start = [] {
        if (GameplayManager* manager = GameplayManager::Instance()) {
            manager->StartLevel(true);
        }
    };
    // Without a play panel there is nothing to switch to, so the level starts directly and this
    // panel leaves by itself.
    if (UIPanelAbstract* play = _uIManager != nullptr ? _uIManager->_playPanel.Get() : nullptr) {
        _uIManager->SwitchPanel(play, {}, start);
        co_return;
    }
    start();
    if (_uIManager != nullptr) {
        _uIManager->LeavePanel(this);
    }
}

}  // namespace MyManager::UI::Menu
