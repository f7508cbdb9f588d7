#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include "platform/audio/AudioMixer.h"

namespace Engine::Audio {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(AudioMixer& mixer, std::string& error) {
    // Starting audio starts SDL's events, which would catch Ctrl+C and "kill" and turn them
    // into a quit event. With no window nobody reads those events and the game could not be
    // stopped, so without a window the signals keep their usual meaning.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio could not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(mixer));
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = output.get();
    SDL_AudioSpec have{};
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (output->device_ == 0) {
        error = std::string("no sound device opened: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    output->name_ = driver != nullptr ? driver : "sdl";
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    output->mixer_.Render(reinterpret_cast<float*>(stream), frames);
    output->delivered_ += frames;
}

}  // namespace Engine::Audio
