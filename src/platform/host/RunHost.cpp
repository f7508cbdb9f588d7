/*
 * Runs a game from its first frame to its exit code, in a window or headless. An input hook feeds
 * the script into each frame and collects the captures that fall due; a callback after the frame
 * then takes them, when the scene has been updated. Headless runs go either as fast as possible
 * for a given number of frames or paced to real time until the game quits. Final files are written
 * once the loop has ended, and any failed capture is remembered until the exit code is chosen.
 */
#include "platform/host/RunHost.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/FrameCountHold.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/Runtime.h"
#include "platform/host/FrameCapture.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/host/SceneDump.h"
#include "platform/host/SceneFrameLog.h"
#include "platform/host/WindowHost.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"

namespace Engine {

namespace {

// Runs `count` frames that count: frames run while the game holds the count (it is making
// something the run must show) are not counted, up to the hold's real-time ceiling. Held frames
// give the worker a moment instead of spinning flat out.
void RunCountedFrames(HeadlessHost& host, int count) {
    using Clock = std::chrono::steady_clock;
    // Real time spent in held frames, including their sleeps. Once it reaches the ceiling every
    // frame counts, so a hold that is never released cannot keep the run going for ever.
    Clock::duration held{};
    const auto ceiling = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(FrameCountHold::kMostSeconds));
    for (int counted = 0; counted < count;) {
        const auto before = Clock::now();
        // One frame at a time, because the hold can change in any frame. Anything but 1 means that
        // the runtime has quit.
        if (host.RunFrames(1) != 1) {
            return;
        }
        // With a count of 10 and three held frames, 13 frames run in all.
        if (FrameCountHold::Held() && held < ceiling) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            held += Clock::now() - before;
            continue;
        }
        ++counted;
    }
}

// Carries captures from the input hook, which finds them before the frame, to the callback after
// it. `failed` is never cleared, so one lost file affects the exit code.
struct Captures {
    std::vector<ScriptEvent> due;
    bool failed = false;

    void Take(const ScriptEvent& event, int width, int height) {
        const WriteError error = event.kind == ScriptEvent::Kind::Screenshot
                                     ? FrameCapture::WritePng(event.argument, width, height)
                                     : SceneDump::Write(event.argument);
        if (error) {
            Debug::LogError("input line " + std::to_string(event.line) + ": " + *error);
            failed = true;
        }
    }
    // A capture that fails is logged and the rest are still taken. The list must be emptied, or
    // the next frame would take them again.
    void TakeDue(int width, int height) {
        for (const ScriptEvent& event : due) {
            Take(event, width, height);
        }
        due.clear();
    }
};

// The two files are independent: a failed screenshot does not stop the scene dump.
bool WriteFinal(const HostOptions& options, int width, int height) {
    bool ok = true;
    if (!options.screenshot.empty()) {
        if (WriteError error = FrameCapture::WritePng(options.screenshot, width, height)) {
            Debug::LogError("screenshot not written: " + *error);
            ok = false;
        }
    }
    if (!options.dumpScene.empty()) {
        if (WriteError error = SceneDump::Write(options.dumpScene)) {
            Debug::LogError("scene dump not written: " + *error);
            ok = false;
        }
    }
    return ok;
}
}  // namespace

int RunHost(const HostOptions& options, Runtime& runtime) {
    // Stays empty without an input file and then queues nothing. A script is loaded before any
    // window is opened, so a bad one ends the run before the first frame.
    InputScriptPlayer player;
    if (!options.inputFile.empty()) {
        std::string error;
        std::optional<InputScript> script = InputScript::Load(options.inputFile, error);
        if (!script) {
            Debug::LogError(error);
            return 2;
        }
        player = InputScriptPlayer(std::move(*script));
    }
    Input::Reset();
    FrameDemand::Reset();
    Captures captures;
    SceneFrameLog sceneFrames;
    // The order matters: scripted input is queued before the input frame begins, and the
    // recognizer is fed the pointer events after that. The hook holds references to locals of this
    // function.
    runtime.SetInputHook([&] {
        std::vector<ScriptEvent> due = player.Advance(runtime.unscaledTime());
        // Added to the list rather than replacing it, so captures not yet taken are kept.
        captures.due.insert(captures.due.end(), due.begin(), due.end());
        Input::BeginFrame();
        GestureRecognizer::Main().Feed(Input::pointerEvents());
    });

    bool headless = options.headless;
    WindowHost window;
    if (!headless) {
        std::string why;
        if (!window.Open(options, why)) {
            Debug::Log("No window: " + why + "; running headless");
            headless = true;
        }
    }

    int width = options.windowWidth;
    int height = options.windowHeight;
    if (headless) {
        HeadlessHost host(runtime);
        host.SetAfterFrame([&](int64_t) {
            FrameDemand::Consume(runtime.realtimeSinceStartup());
            captures.TakeDue(width, height);
            sceneFrames.AfterFrame();
        });
        if (options.frames) {
            // The cap of 2^30 makes any larger request fit the int that the frame loop takes.
            RunCountedFrames(host, static_cast<int>(std::min<long>(*options.frames, 1L << 30)));
        } else {
            // With no frame count the game runs until it quits: in real time, not flat out.
            Debug::Log("Headless with no --frames: running in real time at " +
                       std::to_string(std::lround(1.0 / host.step())) +
                       " frames a second until the game quits");
            using Clock = std::chrono::steady_clock;
            const auto step = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(host.step()));
            // A running deadline, not a sleep of fixed length: at 60 Hz a frame that took 5 ms
            // sleeps for about 11.7 ms, and small errors do not add up.
            auto due = Clock::now();
            while (host.RunFrames(1) == 1) {
                due += step;
                const auto now = Clock::now();
                // Smaller delays are made up by frames that do not sleep, since waiting for a past
                // time returns at once. Ten steps are about 167 ms at 60 Hz.
                if (due < now - 10 * step) {
                    due = now;  // far behind (a slow frame, a suspended process): no catching up
                }
                std::this_thread::sleep_until(due);
            }
        }
    } else {
        window.Run(runtime, player, options, [&](double) {
            captures.TakeDue(window.drawableWidth(), window.drawableHeight());
            sceneFrames.AfterFrame();
        });
        // The final picture takes the drawable size in pixels, which can differ from the size
        // asked for.
        width = window.drawableWidth();
        height = window.drawableHeight();
    }
    const bool written = WriteFinal(options, width, height);
    // Must be cleared before returning, as the runtime outlives the player and captures that the
    // hook refers to.
    runtime.SetInputHook({});
    return written && !captures.failed ? 0 : 1;
}

}  // namespace Engine
