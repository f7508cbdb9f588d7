#pragma once

#include <string>
#include <vector>

#include "platform/audio/SoundBank.h"

namespace Engine::Audio {

// The game's own sounds and music, synthesised at start-up: "Car Select", "Car Move End",
// "Car Start", "Button", "PopupOpen", "PopupClose", "Coin", "Win", "Lose", and the seamless
// music loops "Background", "Background 1", "Background 2", "Background 3".
namespace GameSounds {

struct Rendered {
    std::string key;
    SoundBank::Entry entry;
};

// Keys of the short sounds and of the music loops.
const std::vector<std::string>& EffectKeys();
const std::vector<std::string>& MusicKeys();

// Renders one sound (effect or loop) at a sample rate; an empty entry for an unknown key.
SoundBank::Entry Render(const std::string& key, int sampleRate);
// Renders everything (the loops on worker threads) and registers it in the bank.
void RegisterAll(SoundBank& bank, int sampleRate);

}  // namespace GameSounds

}  // namespace Engine::Audio
