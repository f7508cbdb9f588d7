#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Subscription.h"
#include "platform/sdk/LocalNotifications.h"
#include "services/Notification/INotification.h"

namespace MyManager::Plugin::Notification {

// Schedules the game's reminders. At start it shows what fell due while the game was closed,
// clears what the game scheduled before, registers the channels, schedules each reminder
// (skipping one in the past or inside the quiet hours) and notes whether a reminder opened the
// game. Whenever the player returns it re-checks each: a delivered one is removed, a lost one
// is scheduled again, and a relative one is pushed on so that it fires a fixed time after the
// last return (still outside the quiet hours).
class NotificationManager : public Abstract::SingletonAbstract<NotificationManager> {
  public:
    static const std::array<const char*, 10>& RandomContents();

    static bool IsInitialized();
    static bool IsApplicationOpenByNotification();

    void LateStart() override;

    // Set in the scene (the editor's values).
    bool _isEnable = true;
    std::vector<INotificationChannel> _notificationChannels;
    std::vector<INotification> _notifications;
    std::string _distrurbStartString = "22:00";
    std::string _distrurbEndString = "08:00";

  protected:
    void LateAwake() override;
    void Update() override;

  private:
    Sdk::LocalNotification Build(const INotification& notification) const;
    // Whether the reminder may go out at that (network) local time.
    bool Allowed(const INotification& notification,
                 std::chrono::system_clock::time_point local) const;
    void Send(INotification& notification);
    void OnFocusGained();
    void OnClicked(const std::string& intentData);

    bool _isInitialized = false;
    bool _isApplicationOpenByNotification = false;
    std::string _notificationIntentData;
    std::chrono::seconds _distrurbStart{0};
    std::chrono::seconds _distrurbEnd{0};
    Engine::Subscription focusToken_;
    Engine::Subscription clickToken_;
};

}  // namespace MyManager::Plugin::Notification
