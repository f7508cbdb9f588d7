#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
};

// The log stream. Every call is safe from any thread. Messages go to the listeners and, unless
// switched off, to the console (stderr) with a level prefix such as "[Warning] ".
class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& error);
    // Logs the error held by `error` (the current one from inside a catch block); null is ignored.
    static void LogException(std::exception_ptr error);
    static void Write(LogType type, std::string_view message);

    // Raised on the thread that logged, for every message (the log tracker listens here).
    static Event<const LogEntry&>& messageReceived();

    static void SetConsoleEnabled(bool enabled);
    static bool consoleEnabled();

    // Diagnostics are the chatty messages the game writes only in debug mode; the game
    // manager's debug flag switches them.
    static void SetDiagnosticsEnabled(bool enabled);
    static bool diagnosticsEnabled();
    // Logs `message` only while diagnostics are on.
    static void Diagnostic(std::string_view message);

    // The console prefix of a level, for example "[Error] ".
    static const char* Prefix(LogType type);
};

}  // namespace Engine
