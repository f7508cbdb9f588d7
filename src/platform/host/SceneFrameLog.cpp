#include "platform/host/SceneFrameLog.h"

#include <chrono>
#include <cstdio>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"

namespace Engine {

namespace {
std::chrono::steady_clock::time_point ProgramStart() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}
// Taken while the program starts, before main.
[[maybe_unused]] const auto kProgramStart = ProgramStart();
}  // namespace

double SceneFrameLog::MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     ProgramStart())
        .count();
}

SceneFrameLog::SceneFrameLog() {
    loaded_ = SceneManager::sceneLoaded().Subscribe([this](const Scene& scene) {
        pending_ = scene.name.empty() ? std::to_string(scene.buildIndex) : scene.name;
        framesSinceLoad_ = 0;
    });
}

void SceneFrameLog::AfterFrame() {
    if (pending_.empty()) {
        return;
    }
    // A scene switches at the end of a frame; the next frame starts its objects and draws
    // them as the player first sees them.
    if (++framesSinceLoad_ < 2) {
        return;
    }
    const double unix =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    char text[160];
    std::snprintf(text, sizeof text,
                  "First frame of scene '%s' shown %.1f ms after start (unix time %.6f)",
                  pending_.c_str(), MillisecondsSinceStart(), unix);
    Debug::Log(text);
    pending_.clear();
}

}  // namespace Engine
