/*
 * Turns selected log messages into reports and writes them out as JSON. OnMessage runs on the
 * thread that logged and captures there; main-thread reports go straight to Handle, while others
 * wait in a list guarded by a mutex until LateUpdate takes them. Both paths end in the IEHandle
 * coroutine, which also keeps a bounded history. Awake has to store the main thread's id before it
 * subscribes, because that id decides which path a message takes.
 */
#include "services/Analytics/DeepTracking/DeepTrackingManager.h"

#include <execinfo.h>

#include <chrono>
#include <ctime>
#include <functional>

#include "platform/engine/Application.h"
#include "platform/engine/Json.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/CloudAnalytics.h"

namespace MyManager::GameAnalytics::DeepTracking {
namespace {

// Set while a report is being made, so that a message logged by the tracker itself (or by
// anything it calls) is not tracked again.
thread_local bool capturing = false;

// The text is 19 characters plus the terminator, so it fits the buffer. gmtime_r fills a local
// struct, which matters because several threads may capture at once.
std::string UtcText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &utc);
    return text;
}

// The calling thread's frames, three lines each.
std::string Frames() {
    void* frames[24];
    // At most 24 frames are taken and the first two skipped, so a report lists up to 22.
    const int count = ::backtrace(frames, 24);
    char** names = ::backtrace_symbols(frames, count);
    std::string text;
    for (int i = 2; names != nullptr && i < count; ++i) {  // skips the tracker's own frames
        std::string name = names[i];
        // A symbol such as "libgame.so(Run+0x1c) [0x10]" gives the file "libgame.so"; without a
        // parenthesis the whole text is used.
        const std::size_t open = name.find('(');
        const std::string file = open == std::string::npos ? name : name.substr(0, open);
        text += "High up the call stack, File Name: " + file + "\n";
        text += "High up the call stack, Method: " + name + "\n";
        text += "High up the call stack, Line Number: 0\n";
    }
    // backtrace_symbols returns one allocated block holding the strings too, so a single free
    // releases them; freeing a null result does nothing.
    std::free(names);
    return text;
}

// Log types are numbered in sequence while the filter uses bits, so a cast would not do: error is
// 0 as a type but 16 as a flag. An unknown type gives None, which no filter matches.
LogFilterType FlagOf(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error:
            return LogFilterType::Error;
        case Engine::LogType::Assert:
            return LogFilterType::Assert;
        case Engine::LogType::Warning:
            return LogFilterType::Warning;
        case Engine::LogType::Log:
            return LogFilterType::Log;
        case Engine::LogType::Exception:
            return LogFilterType::Exception;
    }
    return LogFilterType::None;
}

// A hash cut to 31 bits, so it is not negative; it is not the system's thread id, and two threads
// could share a value.
std::int32_t ThreadNumber() {
    return static_cast<std::int32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()) &
                                     0x7fffffff);
}

}  // namespace

// Before Awake has stored an id this is false on every thread, since a default id matches no
// running thread.
bool DeepTrackingManager::IsOnMainThread() {
    return std::this_thread::get_id() == _mainThreadId;
}

// The enable flag decides here whether to subscribe at all; setting it to true later does not add
// the subscription.
void DeepTrackingManager::Awake() {
    if (!RegisterInstance() || !_isEnable) {
        return;
    }
    Engine::Debug::Log("CrashDeepTrackingManager: Initializing");
    _mainThreadId = std::this_thread::get_id();
    logToken_ = Engine::Debug::messageReceived().Subscribe(
        [this](const Engine::LogEntry& entry) { OnMessage(entry); });
    lowMemoryToken_ = Engine::Application::lowMemory().Subscribe([] {});
    Engine::Debug::Log("CrashDeepTrackingManager: Initialized");
}

void DeepTrackingManager::OnDestroy() {
    // The callback holds a plain this pointer, so the subscription must be let go before the
    // object is.
    logToken_ = {};
    lowMemoryToken_ = {};
    ReleaseInstance();
}

void DeepTrackingManager::OnMessage(const Engine::LogEntry& entry) {
    // With the default filter the mask is 16 + 4 + 8 = 28, so a warning (2) gives 28 & 2 = 0 and
    // is passed over.
    if (capturing || !_isEnable || entry.message.empty() ||
        !HasFlag(_logType, FlagOf(entry.type))) {
        return;
    }
    capturing = true;
    const bool onMain = IsOnMainThread();
    // The capture must happen on the logging thread, because backtrace sees only its caller's
    // stack. It also runs before the lock is taken, so threads do not wait for each other's stack
    // texts.
    DeepTrackingReport report = Capture(entry, onMain);
    capturing = false;
    if (onMain) {
        Handle(std::move(report));
        return;
    }
    std::lock_guard lock(backgroundMutex_);
    backgroundDeepTrackingReports.push_back(std::move(report));
}

DeepTrackingReport DeepTrackingManager::Capture(const Engine::LogEntry& entry, bool onMain) const {
    DeepTrackingReport report;
    report._threadName = onMain ? "Main Thread" : "Worker";
    report._threadId = ThreadNumber();
    report._condition = entry.message;
    report._logType = static_cast<std::int32_t>(entry.type);
    report._dateTime_Str = UtcText();
    const std::string frames = Frames();
    report._stackTrace = frames;
    report._mainThreadStackTrace = "Main Thread\n" + frames;
    if (!onMain) {
        report._otherThreadStackTrace = "Other Thread: " + report._threadName + " - " +
                                        std::to_string(report._threadId) + "\n" + frames;
    }
    return report;
}

void DeepTrackingManager::LateUpdate() {
    if (!_isEnable) {
        return;
    }
    std::vector<DeepTrackingReport> reports;
    {
        std::lock_guard lock(backgroundMutex_);
        // Swapping keeps the lock short: other threads can add reports while this batch is
        // handled, and those wait for the next LateUpdate.
        reports.swap(backgroundDeepTrackingReports);
    }
    // Newest first, as a stack empties.
    for (auto it = reports.rbegin(); it != reports.rend(); ++it) {
        Handle(std::move(*it));
    }
}

void DeepTrackingManager::Handle(DeepTrackingReport report) {
    StartCoroutine(IEHandle(std::move(report)));
}

// The report is taken by value so that the coroutine owns it across the wait; a reference could
// dangle by then.
Engine::Routine DeepTrackingManager::IEHandle(DeepTrackingReport report) {
    co_await Engine::WaitForEndOfFrame{};
    std::string json = Engine::Json::ToText(report);
    Sdk::CloudAnalytics::Log(json);
    handled_.push_back(std::move(json));
    // The 65th report pushes out the first, leaving 64.
    if (handled_.size() > kKeptReports) {
        handled_.erase(handled_.begin());
    }
}

}  // namespace MyManager::GameAnalytics::DeepTracking
