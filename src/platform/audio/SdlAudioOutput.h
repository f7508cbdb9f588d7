#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace Engine::Audio {

// Plays the mixer through SDL2's default audio device (stereo float; SDL converts to what the
// device wants). The mixer renders on SDL's audio thread.
class SdlAudioOutput final : public AudioOutput {
  public:
    // Null (with the reason in `error`) when no device opens.
    static std::unique_ptr<SdlAudioOutput> Open(AudioMixer& mixer, std::string& error);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsSilent() const override { return false; }
    std::string DeviceName() const override { return name_; }
    // Frames the device has asked for so far.
    std::uint64_t FramesDelivered() const { return delivered_; }

  private:
    explicit SdlAudioOutput(AudioMixer& mixer) : mixer_(mixer) {}
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    AudioMixer& mixer_;
    std::uint32_t device_ = 0;
    std::string name_;
    std::atomic<std::uint64_t> delivered_{0};
};

}  // namespace Engine::Audio
