#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Audio {

class AudioMixer;

// Where the mixed sound goes: a sound device, or nowhere when none opens. Either way the
// mixer keeps running in real time, so sounds end and fades finish as they would be heard.
class AudioOutput {
  public:
    using WarningSink = std::function<void(std::string_view)>;

    virtual ~AudioOutput() = default;
    // True when nothing is heard (no device opened).
    virtual bool IsSilent() const = 0;
    // The device's name, or "silent".
    virtual std::string DeviceName() const = 0;

    // Opens the default sound device for the mixer; when none opens, warns once and returns
    // the silent output. The mixer must outlive the output.
    static std::unique_ptr<AudioOutput> Open(AudioMixer& mixer, const WarningSink& warn);
};

}  // namespace Engine::Audio
