/*
 * Records log entries from construction to destruction and lets a test search them by type and
 * text. The log callback appends under a mutex, and readers work on a copy taken under the same
 * mutex.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Subscription.h"

namespace TestSupport {

// Collects every log line while it lives and keeps them off the console. Lines may arrive from
// any thread.
class LogCapture {
  public:
    // The former console setting is remembered and put back, so a capture inside another one does
    // not switch the console on early.
    LogCapture() : wasOn_(Engine::Debug::consoleEnabled()) {
        Engine::Debug::SetConsoleEnabled(false);
        subscription_ =
            Engine::Debug::messageReceived().Subscribe([this](const Engine::LogEntry& entry) {
                std::lock_guard lock(mutex_);
                entries_.push_back(entry);
            });
    }
    ~LogCapture() {
        // Unsubscribes before the members go, because the callback writes to them through this.
        subscription_ = {};
        Engine::Debug::SetConsoleEnabled(wasOn_);
    }
    // The callback holds this object's address, so a copy would not receive any lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Engine::LogEntry> Entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> lines;
        // Entries returns a copy, so the lock is free during the loop and other threads can go on
        // logging.
        for (const auto& entry : Entries()) {
            lines.push_back(entry.message);
        }
        return lines;
    }
    std::vector<std::string> MessagesOf(Engine::LogType type) const {
        std::vector<std::string> lines;
        for (const auto& entry : Entries()) {
            if (entry.type == type) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }
    bool Contains(Engine::LogType type, const std::string& part) const {
        for (const auto& entry : Entries()) {
            if (entry.type == type && entry.message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

  private:
    bool wasOn_;
    mutable std::mutex mutex_;
    std::vector<Engine::LogEntry> entries_;
    Engine::Subscription subscription_;
};

}  // namespace TestSupport
