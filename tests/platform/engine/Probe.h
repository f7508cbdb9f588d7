#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/LogCapture.h"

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
using LogCapture = TestSupport::LogCapture;

inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace EngineTest
