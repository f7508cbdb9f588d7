#pragma once

#include <deque>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/Popup/UINotificationType.h"
#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Popup {

// The short-message popup every part of the game uses to tell the player something. Messages
// queue: the popup shows the oldest one, back dismisses it and shows the next, and the last one
// closes the popup. Callers set the text with Setup, then open the popup through the manager.
class UINotificationPanel : public UIPanelAbstract {
  public:
    static constexpr const char* _titleDefault = "Notification";
    static constexpr const char* _messageDefault = "This is infomation.";
    // Shown when the popup is opened with nothing queued.
    static constexpr const char* _messageEmpty = "Unknown";

    static UINotificationPanel* Instance() { return instance_; }

    void Setup(const std::string& message);
    void Setup(const std::string& title, const std::string& message);
    void Setup(const std::string& title, const std::string& message, UINotificationType type);
    void Clear() { _uINotificationStructs.clear(); }
    // Queued messages, the one shown last (oldest at the back).
    const std::deque<UINotificationStruct>& Queue() const { return _uINotificationStructs; }

    // Shows the player notices (core/PlayerNotice) not shown yet, oldest first.
    void TakePlayerNotices();

    void Initialized(int id, bool isMenu) override;
    // From the interface's start on, every player notice reaches this popup: those posted
    // earlier at once, later ones on the main thread's next frame.
    void LoadPanel() override;
    void OpenPanel() override;
    void UpdateUI() override;
    void OnClick_BackBt() override;

    std::string TypeName() const override { return "UINotificationPanel"; }

    // Set in the scene.
    Engine::Ref<Engine::UI::Text> _title_Tmp;
    Engine::Ref<Engine::UI::Text> _message_Tmp;

  protected:
    void OnDestroy() override;

  private:
    static inline UINotificationPanel* instance_ = nullptr;
    std::deque<UINotificationStruct> _uINotificationStructs;
};

}  // namespace MyManager::UI::Popup
