/*
 * A thread wakes about every 10 ms, works out from the steady clock how many frames are due since
 * the start, and renders the difference into a scratch buffer.
 */
#include "platform/audio/SilentAudioOutput.h"

#include <chrono>

#include "platform/audio/AudioMixer.h"

namespace Engine::Audio {

// thread_ is declared last, so running_ is already true when Run first reads it.
SilentAudioOutput::SilentAudioOutput(AudioMixer& mixer)
    : mixer_(mixer), thread_([this] { Run(); }) {}

SilentAudioOutput::~SilentAudioOutput() {
    running_ = false;
    thread_.join();
}

void SilentAudioOutput::Run() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::uint64_t done = 0;
    std::vector<float> scratch;
    while (running_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const auto due = static_cast<std::uint64_t>(elapsed * mixer_.SampleRate());
        if (due <= done) {
            continue;
        }
        // A long stall (a suspended process) is not caught up in one go.
        const std::size_t frames =
            static_cast<std::size_t>(std::min<std::uint64_t>(due - done, mixer_.SampleRate()));
        scratch.resize(2 * frames);
        mixer_.Render(scratch.data(), frames);
        // Set to due rather than done + frames: after a 5 s stall at 48000 Hz, 240000 frames are
        // due, 48000 are rendered and the rest are skipped.
        done = due;
    }
}

}  // namespace Engine::Audio
