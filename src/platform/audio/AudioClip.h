#pragma once

#include <string>
#include <vector>

namespace Engine::Audio {

// A sound in memory: interleaved stereo float samples (-1..1) at a sample rate.
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, std::vector<float> stereoSamples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    // Number of stereo frames.
    std::size_t Frames() const { return samples_.size() / 2; }
    // Length in seconds.
    double Length() const;
    const std::vector<float>& Samples() const { return samples_; }

  private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace Engine::Audio
