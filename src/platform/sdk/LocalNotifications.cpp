/*
 * Keeps reminders in memory, mirrors them to a JSON file and delivers them when they fall due.
 * Scheduling, cancelling and delivering load the file first if needed and write the whole schedule
 * back after a change. Delivery happens only in Pump, so a reminder that falls due between calls
 * waits for the next one, even in a later run. ReportClick remembers the clicked reminder's intent
 * data and raises Clicked.
 */
#include "platform/sdk/LocalNotifications.h"

#include <libnotify/notify.h>

#include <map>
#include <mutex>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SafeFile.h"

namespace Sdk {
namespace {

using Clock = std::chrono::system_clock;

// A delivered reminder keeps its entry until it is cancelled, so its status and intent data can
// still be looked up.
struct Entry {
    LocalNotification notification;
    std::string channel;
    NotificationStatus status = NotificationStatus::Scheduled;
};

struct State {
    std::map<int, Entry> entries;
    // The file the entries were read from; when the data folder changes, Load sees the difference
    // and reads again.
    std::filesystem::path loadedFrom;
    bool loaded = false;
    int nextId = 1;
    // When set, due reminders go here instead of to the desktop.
    std::function<void(int, const LocalNotification&)> presenter;
    std::function<Clock::time_point()> clock;
    // Intent data of the last click. Nothing means no click yet, while empty text means a click
    // that carried no data.
    std::optional<std::string> openedBy;
    // Set by the first failure to reach the desktop service; no further attempt is made until
    // Reset.
    bool desktopFailed = false;
};

State& state() {
    static State s;
    return s;
}

Clock::time_point Now() {
    return state().clock ? state().clock() : Clock::now();
}

// Drops the fraction, so a reminder due at 12.7 seconds is stored as 12 and may fire slightly
// early after a reload.
std::int64_t Seconds(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

void Load() {
    State& s = state();
    const auto path = LocalNotifications::ScheduleFile();
    if (s.loaded && s.loadedFrom == path) {
        return;
    }
    s.entries.clear();
    // Set before the read, so a missing or unreadable file is not tried again, and not warned
    // about again, on every call.
    s.loaded = true;
    s.loadedFrom = path;
    s.nextId = 1;
    const auto text = Engine::ReadWholeFile(path);
    std::string error;
    const auto json = text ? Engine::Json::Parse(*text, error) : std::nullopt;
    if (!json || !json->is_object() || !(*json)["notifications"].is_array()) {
        // Having no text is usual before the first save, so it passes without a warning.
        if (text) {
            Engine::Debug::LogWarning(
                "notifications.json is unreadable; the schedule starts empty");
        }
        return;
    }
    for (const auto& item : (*json)["notifications"]) {
        // Without a whole-number id a reminder cannot be addressed, so it is skipped while the
        // others still load.
        if (!item.is_object() || !item.value("id", Engine::Json::Value()).is_number_integer()) {
            continue;
        }
        Entry entry;
        entry.channel = item.value("channel", "");
        entry.notification.title = item.value("title", "");
        entry.notification.text = item.value("text", "");
        entry.notification.intentData = item.value("intentData", "");
        // A missing time counts as the epoch, so an undelivered reminder without one is due at the
        // next Pump.
        entry.notification.fireTime =
            Clock::time_point(std::chrono::seconds(item.value("fireTime", std::int64_t{0})));
        if (item.contains("repeatSeconds") && item["repeatSeconds"].is_number_integer()) {
            entry.notification.repeatInterval =
                std::chrono::seconds(item["repeatSeconds"].get<std::int64_t>());
        }
        entry.status = item.value("delivered", false) ? NotificationStatus::Delivered
                                                      : NotificationStatus::Scheduled;
        const int id = item["id"].get<int>();
        s.entries[id] = entry;
        // Keeps new ids above every loaded one: ids 3 and 7 in the file make the next id 8.
        s.nextId = std::max(s.nextId, id + 1);
    }
}

// Writes the whole schedule each time. A failed write is only logged; the entries stay in memory
// and go out with the next Store.
void Store() {
    Engine::Json::Value list = Engine::Json::Value::array();
    for (const auto& [id, entry] : state().entries) {
        Engine::Json::Value item = {{"id", id},
                                    {"channel", entry.channel},
                                    {"title", entry.notification.title},
                                    {"text", entry.notification.text},
                                    {"intentData", entry.notification.intentData},
                                    {"fireTime", Seconds(entry.notification.fireTime)},
                                    {"delivered", entry.status == NotificationStatus::Delivered}};
        // The key is left out for a one-time reminder, and Load reads its absence as no interval.
        if (entry.notification.repeatInterval) {
            item["repeatSeconds"] = entry.notification.repeatInterval->count();
        }
        list.push_back(std::move(item));
    }
    const Engine::Json::Value file = {{"notifications", list}};
    if (auto error =
            Engine::WriteFileAtomically(LocalNotifications::ScheduleFile(), file.dump(2))) {
        Engine::Debug::LogWarning("notifications.json was not saved: " + *error);
    }
}

void OnDesktopAction(NotifyNotification*, char*, gpointer data) {
    const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
    // Posting moves the click to the main thread's queue, so listeners do not run inside the
    // library's callback.
    Engine::MainThread::Post([id] { LocalNotifications::ReportClick(id); });
}

// Shows one reminder on the desktop; a desktop without a notification service is said once.
void ShowOnDesktop(int id, const LocalNotification& n) {
    State& s = state();
    if (s.desktopFailed) {
        return;
    }
    // The library is initialised on first need, and once per process is enough.
    if (!notify_is_initted() && !notify_init("Lotrix")) {
        s.desktopFailed = true;
        Engine::Debug::LogWarning("no desktop notification service; reminders are not shown");
        return;
    }
    NotifyNotification* shown = notify_notification_new(
        n.title.c_str(), n.text.c_str(), n.smallIcon.empty() ? nullptr : n.smallIcon.c_str());
    // The id travels inside the pointer value itself, so there is no memory to release and the
    // free function is null.
    notify_notification_add_action(shown, "default", "Play", OnDesktopAction,
                                   reinterpret_cast<gpointer>(static_cast<std::intptr_t>(id)),
                                   nullptr);
    // GLib expects this to start as null; if the call fills it in, the caller must free it.
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        s.desktopFailed = true;
        Engine::Debug::LogWarning(std::string("a reminder could not be shown: ") +
                                  (error ? error->message : "unknown error"));
        if (error) {
            g_error_free(error);
        }
    }
    g_object_unref(shown);
}

}  // namespace

void LocalNotifications::CancelAllNotifications() {
    // Loading first moves nextId past the ids in the file, so later reminders in this run do not
    // take over the id of one cancelled here.
    Load();
    state().entries.clear();
    Store();
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel&) {
    // A desktop has no channels; the notification's title says what it is.
}

int LocalNotifications::SendNotification(const LocalNotification& notification,
                                         const std::string& channel) {
    Load();
    State& s = state();
    const int id = s.nextId++;
    s.entries[id] = Entry{notification, channel, NotificationStatus::Scheduled};
    Store();
    return id;
}

NotificationStatus LocalNotifications::CheckScheduledNotificationStatus(int id) {
    Load();
    const auto it = state().entries.find(id);
    // Unknown covers both an id that was never given out and one that has been cancelled.
    return it == state().entries.end() ? NotificationStatus::Unknown : it->second.status;
}

void LocalNotifications::CancelNotification(int id) {
    Load();
    // The file is rewritten only when something was really removed.
    if (state().entries.erase(id) > 0) {
        Store();
    }
}

void LocalNotifications::UpdateScheduledNotification(int id, const LocalNotification& notification,
                                                     const std::string& channel) {
    Load();
    auto it = state().entries.find(id);
    if (it == state().entries.end()) {
        return;
    }
    // The status starts over as Scheduled, so a reminder already delivered fires again at its new
    // time. An unknown id was turned away above and is not added.
    it->second = Entry{notification, channel, NotificationStatus::Scheduled};
    Store();
}

std::optional<std::string> LocalNotifications::GetLastNotificationIntent() {
    return state().openedBy;
}

void LocalNotifications::Pump() {
    Load();
    State& s = state();
    // Read once, so every reminder in this pass is judged against the same moment.
    const auto now = Now();
    bool changed = false;
    for (auto& [id, entry] : s.entries) {
        // A reminder whose time equals now is already due.
        if (entry.status != NotificationStatus::Scheduled || entry.notification.fireTime > now) {
            continue;
        }
        if (s.presenter) {
            s.presenter(id, entry.notification);
        } else {
            ShowOnDesktop(id, entry.notification);
        }
        Received().Raise(entry.notification);
        changed = true;
        // A repeating reminder stays Scheduled and is delivered once, however many intervals were
        // missed. Due at 100 with an interval of 60 and now at 250, it moves through 160 and 220
        // to 280. The check for a positive interval matters because zero or less would never get
        // past now; such a reminder counts as one-time.
        if (entry.notification.repeatInterval && entry.notification.repeatInterval->count() > 0) {
            while (entry.notification.fireTime <= now) {
                entry.notification.fireTime += *entry.notification.repeatInterval;
            }
        } else {
            entry.status = NotificationStatus::Delivered;
        }
    }
    // One write covers all reminders delivered in this pass, and a pass that delivers none leaves
    // the disk alone.
    if (changed) {
        Store();
    }
    // Clicks on the desktop arrive through GLib's loop; one look per frame, never waiting.
    if (notify_is_initted()) {
        // Each round handles events that are ready and the loop ends when none are left, so
        // several can be handled in one call.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
    }
}

void LocalNotifications::ReportClick(int id) {
    Load();
    const auto it = state().entries.find(id);
    // A copy, so it stays valid if a listener cancels the reminder. A click on an id no longer in
    // the schedule still counts, with empty text.
    const std::string intent =
        it == state().entries.end() ? "" : it->second.notification.intentData;
    // Set before the event, so a listener that asks GetLastNotificationIntent gets this same text.
    state().openedBy = intent;
    Clicked().Raise(intent);
}

Engine::Event<const std::string&>& LocalNotifications::Clicked() {
    static Engine::Event<const std::string&> event;
    return event;
}

Engine::Event<const LocalNotification&>& LocalNotifications::Received() {
    static Engine::Event<const LocalNotification&> event;
    return event;
}

void LocalNotifications::SetPresenter(
    std::function<void(int, const LocalNotification&)> presenter) {
    // An empty function brings back delivery on the desktop.
    state().presenter = std::move(presenter);
}

void LocalNotifications::SetClock(std::function<Clock::time_point()> clock) {
    // An empty function brings back the system clock.
    state().clock = std::move(clock);
}

void LocalNotifications::ScriptOpenedBy(std::optional<std::string> intentData) {
    state().openedBy = std::move(intentData);
}

std::filesystem::path LocalNotifications::ScheduleFile() {
    return Engine::Application::persistentDataPath() / "notifications.json";
}

// Clears memory only. The schedule file stays, and because `loaded` is false the next call that
// needs the schedule reads it again. Listeners of the two events stay attached.
void LocalNotifications::Reset() {
    State& s = state();
    s.entries.clear();
    s.loaded = false;
    s.loadedFrom.clear();
    s.nextId = 1;
    s.presenter = {};
    s.clock = {};
    s.openedBy.reset();
    s.desktopFailed = false;
}

}  // namespace Sdk
