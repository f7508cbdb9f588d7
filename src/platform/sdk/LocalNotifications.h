#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace Sdk {

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string intentData;
    std::chrono::system_clock::time_point fireTime{};  // on the computer's clock
    std::optional<std::chrono::seconds> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
    bool shouldAutoCancel = false;
};

// Stand-in for the phone's local-notification service. The schedule is a file,
// "notifications.json" in the data folder, so reminders outlive the game. Every frame (Pump)
// the ones that are due are shown on the desktop through the freedesktop notification service
// (libnotify) and marked delivered; a reminder whose time passed while the game was closed
// is shown at the next start. A click on a shown reminder while the game runs is the
// "opened by a notification" intent of the phone.
class LocalNotifications {
  public:
    static void CancelAllNotifications();
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    // Schedules on a channel; the id, or -1 when it cannot be stored.
    static int SendNotification(const LocalNotification& notification, const std::string& channel);
    static NotificationStatus CheckScheduledNotificationStatus(int id);
    static void CancelNotification(int id);
    static void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                            const std::string& channel);
    // The intent data of the notification that opened the game, if one did.
    static std::optional<std::string> GetLastNotificationIntent();

    // Shows what is due and hands over clicks; the runtime's frame calls it through the
    // notification manager.
    static void Pump();
    // Raised when the player clicks a shown notification (its intent data).
    static Engine::Event<const std::string&>& Clicked();
    // Raised when a notification is shown.
    static Engine::Event<const LocalNotification&>& Received();

    // Tests: replace the desktop presentation (null restores libnotify), the clock, and say
    // which intent opened the game.
    static void SetPresenter(std::function<void(int id, const LocalNotification&)> presenter);
    static void SetClock(std::function<std::chrono::system_clock::time_point()> clock);
    static void ScriptOpenedBy(std::optional<std::string> intentData);
    static void ReportClick(int id);
    static std::filesystem::path ScheduleFile();
    static void Reset();
};

}  // namespace Sdk
