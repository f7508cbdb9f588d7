// Lotrix: boots the start-up scene and runs the frame loop.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "scenes/StartupScene.h"

namespace {

struct Options {
    bool headless = true;
    std::optional<long> frames;
    Scenes::StartupSettings scene;
};

void PrintUsage() {
    std::fputs(
        "usage: lotrix [--headless] [--frames N] [--data-dir DIR] [--no-debug] [--test-mode]\n"
        "              [--record-mode]\n",
        stderr);
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            long frames = 0;
            const char* text = i + 1 < argc ? argv[i + 1] : "";
            const char* end = text + std::char_traits<char>::length(text);
            auto [ptr, error] = std::from_chars(text, end, frames);
            if (error != std::errc() || ptr != end || frames < 0) {
                std::fprintf(stderr, "lotrix: --frames needs a whole number of frames, not '%s'\n",
                             text);
                return std::nullopt;
            }
            options.frames = frames;
            ++i;
        } else if (arg == "--data-dir") {
            ++i;  // applied by the engine
        } else if (arg.starts_with("--data-dir=")) {
        } else if (arg == "--no-debug") {
            options.scene.isEnableDebug = false;
        } else if (arg == "--test-mode") {
            options.scene.isTestMode = true;
        } else if (arg == "--record-mode") {
            options.scene.isRecordMode = true;
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "lotrix: unknown option '%s'\n", argv[i]);
            PrintUsage();
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options || !Engine::Application::ApplyCommandLine(argc, argv)) {
        return 2;
    }

    Engine::Runtime runtime;
    Scenes::RegisterScenes(options->scene);
    Engine::Debug::Log("Lotrix " + Engine::Application::version() +
                       ": no window host in this build, running headless (data in " +
                       Engine::Application::persistentDataPath().string() + ")");
    Engine::SceneManager::LoadScene(Scenes::kStartupSceneIndex);

    constexpr float kStep = 1.0f / 60.0f;
    long frame = 0;
    while (!runtime.hasQuit() && (!options->frames || frame < *options->frames)) {
        runtime.Step(kStep);
        ++frame;
    }
    return 0;
}
