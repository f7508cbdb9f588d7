/*
 * Turns the reminders set in the scene into notifications of the local service and keeps them up
 * to date. LateStart parses the quiet hours, clears the old schedule and sends each reminder;
 * Update then pumps the service, and a return of focus goes through the reminders again. Two
 * clocks are in play: Allowed decides on the local time of the game's clock, while Build hands the
 * service a time moved onto the device's clock. The link between a reminder and the service is
 * _identifier, which Send and OnFocusGained write.
 */
#include "services/Notification/NotificationManager.h"

#include <exception>

#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "services/Networking/CheckRealTime.h"
#include "services/Notification/NotificationSchedule.h"

namespace MyManager::Plugin::Notification {
namespace {

using Networking::CheckRealTime;
using TimePoint = std::chrono::system_clock::time_point;

// The local time of the game's clock, moved onto the computer's clock (which the schedule runs
// on): the two differ when the computer's clock is wrong.
TimePoint OnDeviceClock(TimePoint networkLocal) {
    // Example: the game's clock reads 12:00 UTC and 19:00 local, and the device reads 15:00 UTC. A
    // reminder for 20:00 local becomes 20:00 - 7 h + 3 h = 16:00, one hour after the device's now,
    // just as 20:00 is one hour after 19:00.
    const TimePoint networkUtc = CheckRealTime::GetDateTime_UTC_Handle();
    const auto offset = CheckRealTime::GetDateTime_Local_Handle() - networkUtc;
    return networkLocal - offset + (CheckRealTime::DeviceNow() - networkUtc);
}

// Every call into the service is guarded: a failure is a crash report and the step is skipped.
template <class Call>
void Guarded(Call&& call) {
    // Only exceptions derived from std::exception stop here; what the call had changed before it
    // threw stays changed.
    try {
        call();
    } catch (const std::exception& error) {
        GameAnalytics::GameAnalyticsManager::LogCrash_Exception(error);
    }
}

}  // namespace

const std::array<const char*, 10>& NotificationManager::RandomContents() {
    // The array size is fixed at ten, so a text that is removed must be replaced or the size
    // lowered in the header too: missing entries would be null pointers, and Build makes a string
    // from them.
    static const std::array<const char*, 10> kTexts = {
        "I'm late! Can you help me get my car out of the parking lot!",
        "Don't give up! You can beat this game!",
        "Watch out! Don't smash other people's cars!",
        "It's play time! Get the car out of the parking lot!",
        "Fact: You can use hint for all level!",
        "It's too crowded! Help me out of here!",
        "Who doesn't love a new car? Play now!",
        "Many difficult puzzle are waiting for you to solve.",
        "Let's challenge yourself with new puzzle.",
        "Trainning your brain with Lotrix Puzzle now.",
    };
    return kTexts;
}

// False without an instance, until LateStart has run to its end, and for good when the manager is
// disabled.
bool NotificationManager::IsInitialized() {
    return Instance() != nullptr && Instance()->_isInitialized;
}

bool NotificationManager::IsApplicationOpenByNotification() {
    return Instance() != nullptr && Instance()->_isApplicationOpenByNotification;
}

void NotificationManager::LateAwake() {
    _isInitialized = false;
    _isApplicationOpenByNotification = false;
    _notificationIntentData.clear();
}

void NotificationManager::LateStart() {
    if (!_isEnable) {
        return;
    }
    // Needed before the first Send, because Allowed reads both values. A text that does not read
    // gives zero; if both give zero, the ends are equal and there are no quiet hours.
    _distrurbStart = NotificationSchedule::ParseTimeSpan(_distrurbStartString);
    _distrurbEnd = NotificationSchedule::ParseTimeSpan(_distrurbEndString);
    Guarded([this] {
        // A returned intent marks the game as opened by a reminder even when it is empty; the
        // analytics event at the end also needs a non-empty text.
        if (auto intent = Sdk::LocalNotifications::GetLastNotificationIntent()) {
            _isApplicationOpenByNotification = true;
            _notificationIntentData = *intent;
        }
    });
    // What fell due while the game was closed is shown before the old schedule goes.
    Guarded([] { Sdk::LocalNotifications::Pump(); });
    // Has to stay ahead of the sends below, or it would cancel the reminders just scheduled.
    Guarded([] { Sdk::LocalNotifications::CancelAllNotifications(); });
    for (const INotificationChannel& channel : _notificationChannels) {
        // One guard per channel, so that a channel that fails does not keep the others from being
        // registered.
        Guarded([&] {
            Sdk::LocalNotifications::RegisterNotificationChannel(
                {channel._id, channel._name, channel._description, channel._importance});
        });
    }
    for (INotification& notification : _notifications) {
        Send(notification);
    }
    focusToken_ = GameManager::OnApplicationFocus_True.Subscribe([this] { OnFocusGained(); });
    clickToken_ = Sdk::LocalNotifications::Clicked().Subscribe(
        [this](const std::string& intent) { OnClicked(intent); });
    // Set last, so Update starts pumping only after the old schedule is gone and the new one is in
    // place.
    _isInitialized = true;
    if (_isApplicationOpenByNotification && !_notificationIntentData.empty()) {
        GameAnalytics::GameAnalyticsManager::LogEvent("notification_click_" +
                                                      _notificationIntentData);
    }
}

void NotificationManager::Update() {
    if (_isInitialized) {
        Guarded([] { Sdk::LocalNotifications::Pump(); });
    }
}

Sdk::LocalNotification NotificationManager::Build(const INotification& n) const {
    Sdk::LocalNotification built;
    built.title = n._title;
    // Drawn anew on each Build, so a reminder that is updated or sent again may change its text.
    built.text = n._use_RandomContent
                     ? RandomContents()[static_cast<std::size_t>(
                           Engine::Random::Range(0, static_cast<int>(RandomContents().size())))]
                     : n._text;
    built.intentData = n._intentData;
    // A relative reminder counts from the moment of this call: "1.00:00:00" means 24 hours from
    // now. An absolute date that does not read becomes the start of 1970.
    const TimePoint local = n._use_CustomTimestamp
                                ? CheckRealTime::GetDateTime_Local_Handle() +
                                      NotificationSchedule::ParseTimeSpan(n._custom_Timestamp_Str)
                                : TimePoint(NotificationSchedule::ParseDateTime(n._fireTime_Str));
    built.fireTime = OnDeviceClock(local);
    if (n._use_RepeatInterval) {
        built.repeatInterval = NotificationSchedule::ParseTimeSpan(n._repeatInterval_Str);
    }
    built.smallIcon = n._smallIcon;
    built.largeIcon = n._largeIcon;
    built.shouldAutoCancel = n._shouldAutoCancel;
    return built;
}

bool NotificationManager::Allowed(const INotification& n, TimePoint local) const {
    const bool oneOff = !n._use_CustomTimestamp && !n._use_RepeatInterval;
    // Only an absolute reminder without repeats is refused for being past, and a time equal to now
    // counts as past. A repeating one may carry an old date.
    if (oneOff && local <= CheckRealTime::GetDateTime_Local_Handle()) {
        return false;
    }
    // With quiet hours from 22:00 to 08:00, reminders at 23:30 and at exactly 08:00 are refused
    // and one at 08:00:01 passes. A reminder with _use_NotDistrurb off skips the test.
    return !n._use_NotDistrurb ||
           !NotificationSchedule::IsInDoNotDisturb(NotificationSchedule::TimeOfDay(local),
                                                   _distrurbStart, _distrurbEnd);
}

void NotificationManager::Send(INotification& n) {
    const Sdk::LocalNotification built = Build(n);
    // Worked out again instead of taken from built.fireTime, which is already on the device's
    // clock and would not compare with the times Allowed uses.
    const TimePoint local = n._use_CustomTimestamp
                                ? CheckRealTime::GetDateTime_Local_Handle() +
                                      NotificationSchedule::ParseTimeSpan(n._custom_Timestamp_Str)
                                : TimePoint(NotificationSchedule::ParseDateTime(n._fireTime_Str));
    if (!Allowed(n, local)) {
        // Drops the id of an earlier schedule, so the next return of focus does not ask about a
        // stale one.
        n._identifier = -1;
        return;
    }
    // If the service throws, the assignment does not happen and _identifier keeps its former
    // value.
    Guarded(
        [&] { n._identifier = Sdk::LocalNotifications::SendNotification(built, n._channel_Id); });
}

void NotificationManager::OnFocusGained() {
    for (INotification& n : _notifications) {
        // The guard sits inside the loop: a failure ends the work on one reminder and the next is
        // still checked.
        Guarded([&] {
            switch (Sdk::LocalNotifications::CheckScheduledNotificationStatus(n._identifier)) {
                case Sdk::NotificationStatus::Scheduled: {
                    // Absolute reminders keep the time they were scheduled with; only relative
                    // ones move.
                    if (!n._use_CustomTimestamp) {
                        break;
                    }
                    const TimePoint local =
                        CheckRealTime::GetDateTime_Local_Handle() +
                        NotificationSchedule::ParseTimeSpan(n._custom_Timestamp_Str);
                    // Pushed on, the reminder may now fall into the quiet hours: then it waits
                    // for the next return instead.
                    if (!Allowed(n, local)) {
                        Sdk::LocalNotifications::CancelNotification(n._identifier);
                        n._identifier = -1;
                        break;
                    }
                    // Build counts from now again under the same id: with "1.00:00:00", a return
                    // on Tuesday at 10:00 moves the reminder to Wednesday at 10:00.
                    Sdk::LocalNotifications::UpdateScheduledNotification(n._identifier, Build(n),
                                                                         n._channel_Id);
                    break;
                }
                case Sdk::NotificationStatus::Delivered:
                    // Nothing is sent in its place during this pass.
                    Sdk::LocalNotifications::CancelNotification(n._identifier);
                    break;
                case Sdk::NotificationStatus::Unknown:
                    // Send applies Allowed again, so a one-off reminder whose time has passed gets
                    // -1 instead of being scheduled once more.
                    Send(n);
                    break;
            }
        });
    }
}

// Covers clicks that arrive after LateStart has subscribed; the click that launched the game is
// read there. An empty intent sets the flag but logs no event.
void NotificationManager::OnClicked(const std::string& intentData) {
    _isApplicationOpenByNotification = true;
    _notificationIntentData = intentData;
    if (!intentData.empty()) {
        GameAnalytics::GameAnalyticsManager::LogEvent("notification_click_" + intentData);
    }
}

}  // namespace MyManager::Plugin::Notification
