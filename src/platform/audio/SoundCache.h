#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/engine/SafeFile.h"

namespace Engine::Audio {

// Sounds rendered once and kept on disk, so that later launches read them instead of making
// them again. One file per sound and sample rate, holding the recipe's fingerprint (which
// covers the synthesiser's version) and a checksum of the samples: a file from another recipe
// or another build is not used, and a damaged one (cut short by a crash, a flipped bit) is
// reported and made again, never played. Files are written through the safe-write helper.
class SoundCache {
  public:
    using MessageSink = std::function<void(std::string_view)>;

    explicit SoundCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // Application::temporaryCachePath()/sounds.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FileFor(const SoundRecipe& recipe, int sampleRate) const;

    // The kept clip of this recipe at this rate, or null when there is none that matches;
    // a damaged file is said to `message`.
    std::shared_ptr<const AudioClip> Load(const SoundRecipe& recipe, int sampleRate,
                                          const MessageSink& message = {}) const;
    WriteError Store(const SoundRecipe& recipe, const AudioClip& clip) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace Engine::Audio
