/*
 * Queues short messages and shows them one at a time. Setup puts a message at the front of the
 * deque, UpdateUI shows the one at the back, and OnClick_BackBt removes that one and shows the
 * next or takes the normal back step. Notices from PlayerNotice enter the same queue through
 * TakePlayerNotices, which also opens the popup.
 */
#include "ui/Popup/UINotificationPanel.h"

#include "core/PlayerNotice.h"
#include "platform/engine/MainThread.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Popup {

void UINotificationPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
    _uINotificationStructs.clear();
}

void UINotificationPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UINotificationPanel::Setup(const std::string& message) {
    Setup(_titleDefault, message.empty() ? _messageDefault : message,
          UINotificationType::Infomation);
}

void UINotificationPanel::Setup(const std::string& title, const std::string& message) {
    Setup(title, message, UINotificationType::Infomation);
}

// The popup shows the back of the queue, so the newest message goes to the front and the
// player reads them oldest first.
void UINotificationPanel::Setup(const std::string& title, const std::string& message,
                                UINotificationType type) {
    // Setup with A, B and C leaves the deque as C, B, A: A is shown first, and each back step
    // moves on to B, then C.
    UINotificationStruct entry{title, message, type};
    if (_uINotificationStructs.empty()) {
        _uINotificationStructs.push_back(std::move(entry));
    } else {
        _uINotificationStructs.push_front(std::move(entry));
    }
}

void UINotificationPanel::LoadPanel() {
    UIPanelAbstract::LoadPanel();
    // Notices may come from any thread; the popup takes them on the main thread, in the order
    // they were posted (the pending list keeps it, so a burst is shown oldest first).
    Listen(PlayerNotice::OnPosted(), [](const std::string&) {
        // The instance is looked up when the task runs, because the panel may have been destroyed
        // since the notice was posted.
        Engine::MainThread::Post([] {
            if (UINotificationPanel* panel = Instance()) {
                panel->TakePlayerNotices();
            }
        });
    });
    // Taken after the listener is in place, so a notice posted between the two steps is not
    // missed.
    TakePlayerNotices();
}

void UINotificationPanel::TakePlayerNotices() {
    const std::vector<std::string> notices = PlayerNotice::TakePending();
    // A burst posts several tasks and an earlier one may have taken the notices, so a task that
    // finds none must not open the popup.
    if (notices.empty()) {
        return;
    }
    for (const std::string& notice : notices) {
        Setup(_titleDefault, notice, UINotificationType::Warning);
    }
    if (_uIManager != nullptr) {
        _uIManager->OpenPanel(this);
    } else {
        OpenPanel();
    }
}

void UINotificationPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_OpenPopup();
    }
}

void UINotificationPanel::UpdateUI() {
    const bool empty = _uINotificationStructs.empty();
    if (Engine::UI::Text* title = _title_Tmp.Get()) {
        title->SetText(empty ? _titleDefault : _uINotificationStructs.back()._title);
    }
    if (Engine::UI::Text* message = _message_Tmp.Get()) {
        message->SetText(empty ? _messageEmpty : _uINotificationStructs.back()._message);
    }
}

void UINotificationPanel::OnClick_BackBt() {
    // A queue that is already empty, as when the popup was opened with nothing to show, goes
    // straight to the normal back step.
    if (!_uINotificationStructs.empty()) {
        _uINotificationStructs.pop_back();
        if (!_uINotificationStructs.empty()) {
            UpdateUI();
            if (_uIManager != nullptr) {
                _uIManager->PlayAudio_OpenPopup();
            }
            return;
        }
    }
    UIPanelAbstract::OnClick_BackBt();
}

}  // namespace MyManager::UI::Popup
