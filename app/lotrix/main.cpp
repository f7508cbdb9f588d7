// Lotrix: boots the start-up scene and hands it to the window host (or the headless one).

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/host/HostOptions.h"
#include "platform/host/RunHost.h"
#include "scenes/StartupScene.h"

namespace {

void PrintUsage() {
    std::fputs("usage: lotrix [options]\n", stderr);
    std::fputs(Engine::HostOptions::Usage().c_str(), stderr);
    std::fputs(
        "  --no-debug          no diagnostic console output\n"
        "  --test-mode         the game's test switches (no adverts, levels open)\n"
        "  --record-mode       the game's recording switches\n",
        stderr);
}

// The game's own options, from what the host left over; false for one it does not know.
bool ApplyGameArguments(const Engine::HostOptions& options, Scenes::StartupSettings& scene) {
    for (const std::string& arg : options.gameArguments) {
        if (arg == "--no-debug") {
            scene.isEnableDebug = false;
        } else if (arg == "--test-mode") {
            scene.isTestMode = true;
        } else if (arg == "--record-mode") {
            scene.isRecordMode = true;
        } else {
            std::fprintf(stderr, "lotrix: unknown option '%s'\n", arg.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Engine::HostOptions> options = Engine::HostOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "lotrix: %s\n", error.c_str());
        PrintUsage();
        return 2;
    }
    if (options->help) {
        PrintUsage();
        return 0;
    }
    Scenes::StartupSettings scene;
    if (!ApplyGameArguments(*options, scene)) {
        PrintUsage();
        return 2;
    }
    if (!options->dataDir.empty()) {
        Engine::Application::SetPersistentDataPath(options->dataDir);
    }

    Engine::Runtime runtime;
    Scenes::RegisterScenes(scene);
    Engine::Debug::Log("Lotrix " + Engine::Application::version() + " (data in " +
                       Engine::Application::persistentDataPath().string() + ")");
    Engine::SceneManager::LoadScene(Scenes::kStartupSceneIndex);
    return Engine::RunHost(*options, runtime);
}

// fontconfig, Pango and GLib keep process-wide caches alive until exit by design; a sanitised
// build should not report them as the game's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libpango\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libharfbuzz\n"
           "leak:librsvg\n";
}
