#pragma once

#include "platform/engine/Event.h"

namespace Engine {

enum class AudioSpeakerMode { Mono, Stereo, Quad, Surround, Mode5point1, Mode7point1 };

struct AudioConfiguration {
    int sampleRate = 48000;
    int dspBufferSize = 1024;  // frames per mixing block
    AudioSpeakerMode speakerMode = AudioSpeakerMode::Stereo;
    bool operator==(const AudioConfiguration&) const = default;
};

// The audio output configuration the game's audio settings choose; the audio layer subscribes
// to `configurationChanged` and reopens its device.
class AudioSettings {
  public:
    static AudioConfiguration GetConfiguration();
    // Applies a configuration; false (nothing changed) when the rate or block size is not
    // positive. Raises configurationChanged on success.
    static bool Reset(const AudioConfiguration& configuration);
    static Event<const AudioConfiguration&>& configurationChanged();
    static void ResetToDefaults();
};

}  // namespace Engine
