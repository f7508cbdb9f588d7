/*
 * Turns each log call into a LogEntry that goes to stderr while the console is on, and then to the
 * listeners on the calling thread. The level methods and both LogException forms all end in Write,
 * so console and listeners are given the same text. Two process-wide atomic switches steer this:
 * one silences the console alone, the other decides whether Diagnostic forwards its message to
 * Log.
 */
#include "platform/engine/Debug.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
std::atomic<bool> consoleOn{true};
std::atomic<bool> diagnosticsOn{false};
std::mutex consoleMutex;
}  // namespace

// Built on first use, so code that logs during static initialization still finds a constructed
// event.
Event<const LogEntry&>& Debug::messageReceived() {
    static Event<const LogEntry&> event;
    return event;
}

const char* Debug::Prefix(LogType type) {
    switch (type) {
        case LogType::Error:
            return "[Error] ";
        case LogType::Assert:
            return "[Assert] ";
        case LogType::Warning:
            return "[Warning] ";
        case LogType::Log:
            return "[Log] ";
        case LogType::Exception:
            return "[Exception] ";
    }
    return "";
}

void Debug::Write(LogType type, std::string_view message) {
    if (consoleOn.load()) {
        // Held for the print only and released before the listeners run, so a listener that logs
        // does not wait on a mutex its own thread holds.
        std::lock_guard lock(consoleMutex);
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()),
                     message.data());
    }
    const LogEntry entry{type, std::string(message)};
    messageReceived().Raise(entry);
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(const std::exception& error) {
    Write(LogType::Exception, error.what());
}

void Debug::LogException(std::exception_ptr error) {
    if (!error) {
        return;
    }
    try {
        // An exception_ptr cannot be read directly; rethrowing lets the catch clauses sort out
        // whether it has a what() text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        Write(LogType::Exception, "unknown error");
    }
}

void Debug::SetConsoleEnabled(bool enabled) {
    consoleOn.store(enabled);
}
bool Debug::consoleEnabled() {
    return consoleOn.load();
}
void Debug::SetDiagnosticsEnabled(bool enabled) {
    diagnosticsOn.store(enabled);
}
bool Debug::diagnosticsEnabled() {
    return diagnosticsOn.load();
}

void Debug::Diagnostic(std::string_view message) {
    if (diagnosticsOn.load()) {
        Log(message);
    }
}

}  // namespace Engine
