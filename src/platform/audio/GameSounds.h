#pragma once

#include <string>
#include <vector>

#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundCache.h"
#include "platform/audio/SoundRecipeBook.h"

namespace Engine::Audio {

// The game's own sounds and music, made by the synthesiser from the game's sound data
// (assets/audio/sounds.json): the short sounds ("Car Select", "Button", "Win", ...) and the
// seamless music loops ("Background", "Background 1", ...).
namespace GameSounds {

// The game's sound data, read once from the assets folder; faults are logged as warnings and
// the sounds they concern are left out.
const SoundRecipeBook& Book();

// Keys of the short sounds and of the music loops.
const std::vector<std::string>& EffectKeys();
const std::vector<std::string>& MusicKeys();

// Renders one sound (effect or loop) at a sample rate; an empty entry for an unknown key.
SoundBank::Entry Render(const std::string& key, int sampleRate);

// Registers every sound in the bank at once, while they are read from `cache` or rendered on
// worker threads (and then kept in `cache`); a sound looked up before it is ready is waited
// for then. Without a cache every sound is rendered.
void RegisterAll(SoundBank& bank, int sampleRate, const SoundCache* cache);
// The same with the player's sound cache (SoundCache::DefaultFolder()).
void RegisterAll(SoundBank& bank, int sampleRate);

}  // namespace GameSounds

}  // namespace Engine::Audio
