/*
 * Tests the quiet-hours and time-text helpers on their own, then the notification manager on a
 * clock the tests control. The fixture fixes the computer's time at local noon and moves it
 * through elapsed_, which both the device clock and the notification clock read. Start sets the
 * quiet hours and the reminders and runs LateStart, which schedules them. Tests then move the
 * time, step a frame or raise the focus event, and look at the status, the identifiers and the
 * texts shown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/SafeFile.h"
#include "platform/sdk/LocalNotifications.h"
#include "services/Cloud/CloudServicesManager.h"
#include "services/Networking/CheckRealTime.h"
#include "services/Notification/NotificationManager.h"
#include "services/Notification/NotificationSchedule.h"
#include "services/ServicesFixture.h"

namespace ServicesTest {
namespace {

using namespace std::chrono;
using MyManager::Networking::CheckRealTime;
using MyManager::Plugin::Notification::INotification;
using MyManager::Plugin::Notification::NotificationManager;
using MyManager::Plugin::Notification::NotificationSchedule;

TEST(NotificationScheduleTest, QuietHoursIncludeBothEndsAndWrapPastMidnight) {
    struct Case {
        const char* start;
        const char* end;
        const char* at;
        bool quiet;
    };
    // A start later than the end means the window crosses midnight: 22:00 to 07:00 holds 23:30 and
    // 06:59 but not 07:01. Equal ends make an empty window, so 09:00 is not quiet there although
    // both ends otherwise count.
    const std::vector<Case> cases = {
        {"22:00", "07:00", "23:30", true},  {"22:00", "07:00", "06:59", true},
        {"22:00", "07:00", "07:01", false}, {"22:00", "07:00", "22:00", true},
        {"22:00", "07:00", "07:00", true},  {"22:00", "07:00", "12:00", false},
        {"01:00", "06:00", "03:00", true},  {"01:00", "06:00", "23:30", false},
        {"01:00", "06:00", "06:01", false}, {"09:00", "09:00", "09:00", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            NotificationSchedule::IsInDoNotDisturb(NotificationSchedule::ParseTimeSpan(c.at),
                                                   NotificationSchedule::ParseTimeSpan(c.start),
                                                   NotificationSchedule::ParseTimeSpan(c.end)),
            c.quiet)
            << c.start << "-" << c.end << " at " << c.at;
    }
}

TEST(NotificationScheduleTest, TimeTextsReadOrCountAsZero) {
    // The part before the dot is days, so this is one day, two hours, three minutes and four
    // seconds.
    EXPECT_EQ(NotificationSchedule::ParseTimeSpan("1.02:03:04"), days(1) + 2h + 3min + 4s);
    EXPECT_EQ(NotificationSchedule::ParseTimeSpan("07:30"), 7h + 30min);
    // Zero is the answer for empty text, an hour or minute out of range, letters, a day without a
    // full time and a negative span.
    for (const char* bad : {"", "25:00", "ab:cd", "1.2", "-1.00:00:00", "10:61"}) {
        EXPECT_EQ(NotificationSchedule::ParseTimeSpan(bad), 0s) << bad;
    }
    EXPECT_EQ(NotificationSchedule::ParseDateTime("2026-12-24T10:30:00"),
              sys_days{2026y / December / 24} + 10h + 30min);
    EXPECT_EQ(NotificationSchedule::ParseDateTime("tomorrow"), sys_seconds{});
}

class Notifications : public ServicesFixture {
  protected:
    Notifications() {
        // The computer's clock says noon, local time, today.
        const auto now = system_clock::now();
        const auto offset = CheckRealTime::ToLocal(now) - now;
        // The day is cut off in local time and the result turned back to UTC. With an offset of +2
        // h and a local time of 15:20, local midnight plus 12 h is 12:00, and minus 2 h gives
        // 10:00 UTC.
        noon_ = floor<days>(CheckRealTime::ToLocal(now)) + 12h - offset;
        CheckRealTime::SetDeviceClock([this] { return noon_ + elapsed_; });
        Sdk::LocalNotifications::SetClock([this] { return noon_ + elapsed_; });
        Sdk::LocalNotifications::SetPresenter(
            [this](int, const Sdk::LocalNotification& n) { shown_.push_back(n.text); });
    }
    // The clocks and the presenter are static and hold this fixture's pointer, so they must be
    // released before it is gone.
    ~Notifications() override {
        CheckRealTime::SetDeviceClock({});
        Sdk::LocalNotifications::Reset();
    }

    // The delay is a relative span in the form days.hours:minutes:seconds, counted from the moment
    // of scheduling.
    INotification Reminder(const char* delay) {
        INotification n;
        n._use_CustomTimestamp = true;
        n._custom_Timestamp_Str = delay;
        n._intentData = "daily";
        return n;
    }
    NotificationManager* Start(std::vector<INotification> notifications) {
        auto* manager = Add<NotificationManager>("NotificationManager");
        manager->_distrurbStartString = "22:00";
        manager->_distrurbEndString = "07:00";
        // The list and the quiet hours must be in place before LateStart, because that call
        // already schedules and filters the reminders.
        manager->_notifications = std::move(notifications);
        manager->LateStart();
        return manager;
    }
    // The identifier is read afresh on each call, since the manager can change it when it
    // schedules again. A value of -1 marks a reminder that is not scheduled.
    Sdk::NotificationStatus StatusOf(NotificationManager* manager, std::size_t i) {
        return Sdk::LocalNotifications::CheckScheduledNotificationStatus(
            manager->_notifications[i]._identifier);
    }

    system_clock::time_point noon_;
    system_clock::duration elapsed_{0};
    std::vector<std::string> shown_;
};

TEST_F(Notifications, ScheduledOutsideQuietHoursShownWhenDueAndResentAfterReturn) {
    INotification yesterday;
    yesterday._fireTime_Str = "2000-01-01T12:00:00";
    INotification tonight = Reminder("0.11:00:00");  // 23:00: quiet hours
    auto* manager = Start({Reminder("1.00:00:00"), yesterday, tonight});
    EXPECT_EQ(StatusOf(manager, 0), Sdk::NotificationStatus::Scheduled);
    EXPECT_EQ(manager->_notifications[1]._identifier, -1) << "a fixed time in the past";
    EXPECT_EQ(manager->_notifications[2]._identifier, -1) << "inside the quiet hours";

    // One second past the one-day delay makes the first reminder due, and the Step shows it.
    elapsed_ = hours(24) + seconds(1);
    Step();
    ASSERT_EQ(shown_.size(), 1u);
    const auto& texts = NotificationManager::RandomContents();
    // The text is picked from a pool, so any entry of it is accepted.
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown_[0]), texts.end());
    EXPECT_EQ(StatusOf(manager, 0), Sdk::NotificationStatus::Delivered);

    MyManager::GameManager::OnApplicationFocus_True.Raise();
    EXPECT_EQ(StatusOf(manager, 0), Sdk::NotificationStatus::Unknown) << "delivered: removed";
    MyManager::GameManager::OnApplicationFocus_True.Raise();
    EXPECT_EQ(StatusOf(manager, 0), Sdk::NotificationStatus::Scheduled) << "lost: sent again";
}

TEST_F(Notifications, AReturnPushesARelativeReminderOnButNotIntoQuietHours) {
    auto* manager = Start({Reminder("0.06:00:00")});  // 18:00
    // The schedule file is kept for comparison: the status reads Scheduled before and after the
    // return, so only the changed file shows that the due time moved.
    const std::string file = Engine::ReadWholeFile(Sdk::LocalNotifications::ScheduleFile()).value();
    elapsed_ = hours(2);  // back at 14:00: due at 20:00 now
    MyManager::GameManager::OnApplicationFocus_True.Raise();
    EXPECT_EQ(StatusOf(manager, 0), Sdk::NotificationStatus::Scheduled);
    EXPECT_NE(Engine::ReadWholeFile(Sdk::LocalNotifications::ScheduleFile()).value(), file);
    elapsed_ = hours(5);  // back at 17:00: 23:00 would be in the quiet hours
    MyManager::GameManager::OnApplicationFocus_True.Raise();
    EXPECT_EQ(manager->_notifications[0]._identifier, -1);
}

TEST_F(Notifications, AReminderDueWhileTheGameWasClosedIsShownAtTheNextStart) {
    Start({Reminder("1.00:00:00")});
    Restart();
    // Time moves only after the restart, so the first run never saw its reminder fall due at 24 h.
    // The second Start also schedules one, due at 30 + 24 = 54 h, so exactly one text is shown.
    elapsed_ = hours(30);
    Start({Reminder("1.00:00:00")});
    EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(Notifications, OpenedByAReminderLogsItsClickOnce) {
    auto* cloud = Add<MyManager::Plugin::Cloud::CloudServicesManager>("Cloud");
    cloud->LateStart();
    // The opening reminder is scripted before Start, because the manager looks for it while
    // starting. Its text matches the _intentData set in Reminder.
    Sdk::LocalNotifications::ScriptOpenedBy("daily");
    Start({Reminder("1.00:00:00")});
    EXPECT_TRUE(NotificationManager::IsApplicationOpenByNotification());
    ASSERT_TRUE(StepUntil([this] {
        return Engine::ReadWholeFile(folder_ / "events.jsonl")
                   .value_or("")
                   .find("notification_click_daily") != std::string::npos;
    }));
    // Another 180 frames leave time for a second click event to be written, if there were one.
    Step(180);
    const std::string events = Engine::ReadWholeFile(folder_ / "events.jsonl").value_or("");
    // The first and last positions are equal only if the text occurs once. Both would also match
    // if it were absent, but the wait above has ruled that out.
    EXPECT_EQ(events.find("notification_click_daily"), events.rfind("notification_click_daily"));
}

}  // namespace
}  // namespace ServicesTest
