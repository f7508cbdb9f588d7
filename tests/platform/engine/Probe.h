#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace EngineTest {

// Writes every callback it receives into a shared journal as "<tag>.<Callback>", so a test can
// assert the exact order across objects.
class Probe : public Engine::Component {
  public:
    using Journal = std::vector<std::string>;

    Probe(std::shared_ptr<Journal> journal, std::string tag)
        : journal_(std::move(journal)), tag_(std::move(tag)) {}

    // Runs once inside the named callback, to create, destroy or toggle things from there.
    std::function<void()> onAwake, onStart, onUpdate, onDestroy;

  protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

  private:
    void Note(const char* what, std::function<void()>& hook) {
        Note(what);
        if (hook) {
            auto once = std::move(hook);
            hook = nullptr;
            once();
        }
    }
    void Note(const char* what) { journal_->push_back(tag_ + "." + what); }

    std::shared_ptr<Journal> journal_;
    std::string tag_;
};

// Collects log messages of the given kinds while it lives, and keeps them off the console.
class LogCapture {
  public:
    LogCapture() : wasOn_(Engine::Debug::consoleEnabled()) {
        Engine::Debug::SetConsoleEnabled(false);
        subscription_ = Engine::Debug::messageReceived().Subscribe(
            [this](const Engine::LogEntry& entry) { entries.push_back(entry); });
    }
    ~LogCapture() { Engine::Debug::SetConsoleEnabled(wasOn_); }
    bool Contains(Engine::LogType type, const std::string& part) const {
        for (const auto& entry : entries) {
            if (entry.type == type && entry.message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<Engine::LogEntry> entries;

  private:
    bool wasOn_;
    Engine::Subscription subscription_;
};

inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace EngineTest
