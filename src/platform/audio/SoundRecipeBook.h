#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace Engine::Audio {

// The game's sound data: named voices, the short sounds and the music loops, as the sound
// designer writes them in JSON (assets/audio/sounds.json):
//
//   { "voices": { "pluck": { "wave": "triangle", "decay": 0.22, ... }, ... },
//     "sounds": [ { "key": "Button", "group": "UI", "seconds": 0.16, "peak": 0.55,
//                   "events": [ { "type": "note", "at": 0, "hold": 0.05, "hz": 1050,
//                                 "voice": { "like": "bell", "gain": 0.5 } }, ... ] } ],
//     "music":  [ { "key": "Background", "bpm": 100, "bars": [ { "bass": 48,
//                   "tones": [64, 67, 72] } ], "kick": "x.......x.....x.", ... } ] }
//
// Every value is checked against the range the synthesiser can play. A sound with a fault
// (an unknown field, a number out of range, a pattern of the wrong length) is left out with
// one message naming the sound and the field; the other sounds are kept.
class SoundRecipeBook {
  public:
    using MessageSink = std::function<void(std::string_view)>;

    // Bumped whenever the synthesiser or the song arranger would render a recipe differently,
    // so that sounds kept from an older build are made again.
    static constexpr std::string_view kSynthVersion = "lotrix-synth-1";

    // Reads a parsed document; faults go to `message`.
    static SoundRecipeBook FromJson(const nlohmann::json& document, const MessageSink& message);
    // Reads the file; a missing or unreadable file gives an empty book and one message.
    static SoundRecipeBook Load(const std::filesystem::path& file, const MessageSink& message);

    const std::vector<SoundRecipe>& Recipes() const { return recipes_; }
    // The recipe with that key, or null.
    const SoundRecipe* Find(std::string_view key) const;
    // Keys of the short sounds and of the music loops, in the file's order.
    std::vector<std::string> EffectKeys() const;
    std::vector<std::string> MusicKeys() const;

  private:
    std::vector<SoundRecipe> recipes_;
};

}  // namespace Engine::Audio
