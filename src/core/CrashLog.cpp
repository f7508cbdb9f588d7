#include "core/CrashLog.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SafeFile.h"

namespace MyManager::CrashLog {
namespace {

std::mutex fileMutex;
std::atomic<CrashReporter> reporter{nullptr};

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// One line per report; line breaks inside a message would split it, so they become spaces.
std::string LineOf(std::string_view message) {
    std::string line = UtcNow() + " ";
    for (const char c : message) {
        line += (c == '\n' || c == '\r') ? ' ' : c;
    }
    line += '\n';
    return line;
}

// Appends by rewriting the whole (small) file, so that a crash mid-append never leaves a torn
// log; the oldest lines go once the file would outgrow its limit.
void Append(std::string_view message) {
    std::lock_guard lock(fileMutex);
    const std::filesystem::path path = FilePath();
    // Read with a limit: whatever stands under the name (a link to a device, a huge file) is
    // replaced by a real log rather than read without end.
    std::string content = Engine::ReadWholeFile(path, 4 * kMaxFileSize).value_or("");
    content += LineOf(message);
    if (content.size() > kMaxFileSize) {
        const std::size_t cut = content.find('\n', content.size() - kMaxFileSize);
        content.erase(0, cut == std::string::npos ? content.size() : cut + 1);
    }
    if (auto error = Engine::WriteFileAtomically(path, content)) {
        // Only the log: reporting through LogCrash again would try the same folder again.
        Engine::Debug::LogError("crash.log: " + *error);
    }
}

}  // namespace

std::filesystem::path FilePath() {
    return Engine::Application::persistentDataPath() / "crash.log";
}

void SetCrashReporter(CrashReporter value) {
    reporter.store(value);
}

void LogCrash(std::string_view message) {
    Engine::Debug::LogError(message);
    Append(message);
    if (CrashReporter report = reporter.load()) {
        report(message);
    }
}

void LogCrash_Exception(const std::exception& error) {
    Engine::Debug::LogException(error);
    const std::string text = std::string("exception: ") + error.what();
    Append(text);
    if (CrashReporter report = reporter.load()) {
        report(text);
    }
}

}  // namespace MyManager::CrashLog
