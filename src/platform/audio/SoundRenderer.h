#pragma once

#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundRecipe.h"

namespace Engine::Audio {

// Makes the samples of a recipe: a short sound step by step, a music loop through the song
// arranger (pads on the chords, a bass line, a plucked arpeggio and a bell lead through an
// echo, kick, snare and hats), folded so that it loops without a seam.
class SoundRenderer {
  public:
    static SoundBank::Entry Render(const SoundRecipe& recipe, int sampleRate);
};

}  // namespace Engine::Audio
