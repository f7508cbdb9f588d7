#pragma once

#include <string_view>

namespace MyManager::UI::Menu {

// The sound and music moves the economy's panels share.
void PlayPanelSound(std::string_view key);
// Fades the music's low-pass cut-off (1 is fully open) over `duration` seconds.
void LowerMusic(float freqPercent, float duration);
// Stops the long sounds of the group Ambient the economy plays ("Skin Music", "Spin Music").
void StopAmbientSounds();

}  // namespace MyManager::UI::Menu
