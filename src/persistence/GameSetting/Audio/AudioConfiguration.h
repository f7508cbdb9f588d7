#pragma once

#include <cstdint>

#include "platform/engine/AudioSettings.h"

namespace MyManager::GameSetting::Audio {

// One output configuration of the audio settings (set in the scene per quality).
struct AudioConfiguration {
    Engine::AudioSpeakerMode speakerMode = Engine::AudioSpeakerMode::Stereo;
    // Factor on the default mixing-block size.
    float dspBufferSize_Gain = 1.0f;
    // Replaced at start-up by the device's output rate.
    std::int32_t sampleRate = 48000;
    std::int32_t numRealVoices = 32;
    std::int32_t numVirtualVoices = 512;  // not used
};

}  // namespace MyManager::GameSetting::Audio
