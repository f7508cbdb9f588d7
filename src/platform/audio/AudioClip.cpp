#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace Engine::Audio {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> stereoSamples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      samples_(std::move(stereoSamples)) {
    if (samples_.size() % 2 != 0) {
        samples_.push_back(0.0f);  // a lone left sample gets a silent right one
    }
}

double AudioClip::Length() const {
    return static_cast<double>(Frames()) / sampleRate_;
}

}  // namespace Engine::Audio
