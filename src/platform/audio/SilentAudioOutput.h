#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace Engine::Audio {

// Runs the mixer at real-time pace and throws the sound away.
class SilentAudioOutput final : public AudioOutput {
  public:
    explicit SilentAudioOutput(AudioMixer& mixer);
    ~SilentAudioOutput() override;

    bool IsSilent() const override { return true; }
    std::string DeviceName() const override { return "silent"; }

  private:
    void Run();
    AudioMixer& mixer_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};

}  // namespace Engine::Audio
