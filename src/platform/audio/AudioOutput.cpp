/*
 * Tries SDL's device first and, when that gives null, passes its reason to the warning sink, if
 * one is set, and returns the silent output.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/SilentAudioOutput.h"

namespace Engine::Audio {

std::unique_ptr<AudioOutput> AudioOutput::Open(AudioMixer& mixer, const WarningSink& warn) {
    std::string error;
    if (auto device = SdlAudioOutput::Open(mixer, error)) {
        return device;
    }
    if (warn) {
        warn(error + "; the game runs without sound");
    }
    return std::make_unique<SilentAudioOutput>(mixer);
}

}  // namespace Engine::Audio
