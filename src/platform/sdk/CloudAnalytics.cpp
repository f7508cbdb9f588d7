/*
 * Turns each analytics or crash record into one JSON line, appends it to a local file and, when an
 * upload address is set, queues it for sending. The public calls check their collection flag and
 * pass the record to Deliver, which writes, queues and makes sure the Upload routine runs. Upload
 * sends the queue in batches and removes lines only after a success. A record from another thread
 * is written and queued, but does not start the upload; a later one on the main thread does. One
 * mutex guards flags and queue, another the appending.
 */
#include "platform/sdk/CloudAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <mutex>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/Waits.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/ServiceSettings.h"

namespace Sdk {
namespace {

struct State {
    std::mutex mutex;
    bool analytics = false;
    bool crashlytics = false;
    std::deque<std::string> pending;
    std::size_t dropped = 0;
    // The part of the dropped total already warned about: with 7 dropped and 5 reported, the next
    // warning says 2.
    std::size_t droppedReported = 0;
    Engine::Runtime* uploadRuntime = nullptr;
    Engine::Coroutine uploadRoutine{};
    // The file whose last line was already checked, so the repair runs again only when the path
    // changes or after Reset.
    std::filesystem::path repairedFile;
};

State& state() {
    static State s;
    return s;
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    // gmtime_r fills the caller's own buffer, which matters because records may come from several
    // threads. The milliseconds are added by hand, as strftime has none: 7 ms becomes ".007Z".
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

// A line cut short by a crash is cut off before the next one is added, so every line of the
// file stays whole.
void RepairTornTail(const std::filesystem::path& path) {
    std::optional<std::string> content = Engine::ReadWholeFile(path);
    if (!content || content->empty() || content->back() == '\n') {
        return;
    }
    // With a whole line "A", its newline and a torn "Bc", the newline is at index 1 and the first
    // 2 characters are kept. With no newline at all, the file is emptied.
    const std::size_t keep = content->rfind('\n');
    Engine::WriteFileAtomically(path,
                                keep == std::string::npos ? "" : content->substr(0, keep + 1));
}

// Held over the size check, the rename and the write, so two threads cannot rotate the file at
// once.
std::mutex fileMutex;

void AppendLine(const std::string& line) {
    std::lock_guard fileLock(fileMutex);
    const std::filesystem::path path = CloudAnalytics::EventsFile();
    State& s = state();
    // Must come before the first append, or the new line would be joined to the torn one.
    if (s.repairedFile != path) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        RepairTornTail(path);
        s.repairedFile = path;
    }
    std::error_code ec;
    // The existence check is needed because file_size returns the largest possible value for a
    // missing file, which would count as too big. The size is tested before writing, so the file
    // can pass the limit by its last line. The rename replaces the previous old file, so at most
    // two are kept.
    if (std::filesystem::exists(path, ec) &&
        std::filesystem::file_size(path, ec) > CloudAnalytics::kMaxFileBytes) {
        std::filesystem::rename(path, path.parent_path() / "events.1.jsonl", ec);
    }
    // O_CREAT makes a new file after a rename, and O_APPEND puts each write at the end of the
    // file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;  // the log must not report through analytics again
    }
    const std::string text = line + "\n";
    // One write call per line: appended whole by the kernel.
    [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
    ::close(fd);
}

Engine::Routine Upload();

// Keeps a single upload routine per runtime; two would read the same front of the queue and send
// it twice. With no runtime the lines simply wait.
void StartUploadIfNeeded(State& s) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    if (s.uploadRuntime == runtime && runtime->IsRoutineRunning(s.uploadRoutine)) {
        return;
    }
    s.uploadRuntime = runtime;
    s.uploadRoutine = runtime->StartRoutine(Upload());
}

// The file comes first, so a record is tried there even when uploading is off or the queue later
// drops it.
void Deliver(const std::string& kind, const std::string& name, Engine::Json::Value parameters) {
    Engine::Json::Value line = Engine::Json::Value::object();
    line["time"] = UtcNow();
    line["kind"] = kind;
    line["name"] = name;
    line["parameters"] = std::move(parameters);
    const std::string text = Engine::Json::Dump(line);
    AppendLine(text);
    if (ServiceSettings::Current().analyticsUploadUrl.empty()) {
        return;
    }
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.pending.push_back(text);
        // The oldest lines give way, so a long outage costs early records and memory stays
        // bounded.
        while (s.pending.size() > CloudAnalytics::kMaxPendingUploads) {
            s.pending.pop_front();
            ++s.dropped;
        }
    }
    if (Engine::MainThread::IsCurrent()) {
        StartUploadIfNeeded(s);
    }
}

// Posts the waiting lines in batches until none is left; after a failure waits 1, 2, 4... up
// to 60 seconds of real time before trying the same batch again.
Engine::Routine Upload() {
    double pause = 1.0;
    bool failing = false;
    for (;;) {
        std::vector<std::string> batch;
        std::size_t newlyDropped = 0;
        {
            State& s = state();
            std::lock_guard lock(s.mutex);
            newlyDropped = s.dropped - s.droppedReported;
            s.droppedReported = s.dropped;
            // The lines are copied and stay in the queue, so a failed batch is still there to be
            // sent again. The lock ends with this block because it must not be held across the
            // waits below.
            const std::size_t count = std::min(s.pending.size(), CloudAnalytics::kBatchSize);
            batch.assign(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(count));
        }
        if (newlyDropped > 0) {
            Engine::Debug::LogWarning("analytics upload queue full: " +
                                      std::to_string(newlyDropped) + " oldest events dropped");
        }
        // An empty queue ends the routine; the next record delivered on the main thread starts a
        // new one.
        if (batch.empty()) {
            co_return;
        }
        Net::HttpRequest request;
        request.method = "POST";
        request.url = ServiceSettings::Current().analyticsUploadUrl;
        request.timeoutSeconds = 10.0;
        request.headers = {{"Content-Type", "application/x-ndjson"}};
        for (const std::string& line : batch) {
            request.body += line + "\n";
        }
        const Net::HttpResponse response = co_await Net::HttpClient::Send(request).task();
        if (response.IsSuccess()) {
            State& s = state();
            std::lock_guard lock(s.mutex);
            // The batch is still at the front unless the queue overflowed meanwhile.
            for (const std::string& line : batch) {
                // If A, B and C were sent and A was dropped meanwhile, the front is B: A does not
                // match and is passed over, then B and C are removed. Lines added during the
                // sending stay queued.
                if (!s.pending.empty() && s.pending.front() == line) {
                    s.pending.pop_front();
                }
            }
            pause = 1.0;
            failing = false;
            continue;
        }
        // Only the first failure of a row is logged, so a long outage does not fill the log.
        if (!failing) {
            Engine::Debug::LogWarning("analytics upload failed, retrying: " + response.error);
        }
        failing = true;
        co_await Engine::WaitForSecondsRealtime{static_cast<float>(pause)};
        // The waits run 1, 2, 4, 8, 16, 32 and then 60 seconds, and a success sets them back to 1.
        pause = std::min(pause * 2.0, 60.0);
    }
}

Engine::Json::Value ParametersOf(const std::vector<AnalyticsParameter>& parameters) {
    Engine::Json::Value object = Engine::Json::Value::object();
    for (const AnalyticsParameter& p : parameters) {
        // The visit stores each value with its own type, so a number stays a number in the JSON.
        std::visit([&](const auto& v) { object[p.name] = v; }, p.value);
    }
    return object;
}

}  // namespace

void CloudAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().analytics = enabled;
}
bool CloudAnalytics::analyticsCollectionEnabled() {
    std::lock_guard lock(state().mutex);
    return state().analytics;
}
void CloudAnalytics::SetCrashlyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().crashlytics = enabled;
}
bool CloudAnalytics::crashlyticsCollectionEnabled() {
    std::lock_guard lock(state().mutex);
    return state().crashlytics;
}

// A record made while collection is off is discarded, not kept for later. The flag is read through
// its accessor, which frees the mutex before Deliver needs it.
void CloudAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
    if (analyticsCollectionEnabled()) {
        Deliver("event", name, ParametersOf(parameters));
    }
}

void CloudAnalytics::SetCurrentScreen(const std::string& screenName, const std::string& className) {
    if (analyticsCollectionEnabled()) {
        Deliver("screen", screenName, Engine::Json::Value{{"class", className}});
    }
}

// Exceptions and log messages follow the crash flag, independent of the analytics one.
void CloudAnalytics::RecordException(const std::string& what) {
    if (crashlyticsCollectionEnabled()) {
        Deliver("exception", "exception", Engine::Json::Value{{"message", what}});
    }
}

void CloudAnalytics::Log(const std::string& message) {
    if (crashlyticsCollectionEnabled()) {
        Deliver("log", "log", Engine::Json::Value{{"message", message}});
    }
}

std::filesystem::path CloudAnalytics::EventsFile() {
    return Engine::Application::persistentDataPath() / "events.jsonl";
}

std::size_t CloudAnalytics::PendingUploads() {
    std::lock_guard lock(state().mutex);
    return state().pending.size();
}

// Counts all drops since the last Reset, including those already logged.
std::size_t CloudAnalytics::DroppedUploads() {
    std::lock_guard lock(state().mutex);
    return state().dropped;
}

// Waiting lines are discarded unsent, but the events file stays on disk. Clearing repairedFile
// makes the next append check its last line again.
void CloudAnalytics::Reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.analytics = false;
    s.crashlytics = false;
    s.pending.clear();
    s.dropped = 0;
    s.droppedReported = 0;
    s.uploadRuntime = nullptr;
    s.uploadRoutine = {};
    s.repairedFile.clear();
}

}  // namespace Sdk
