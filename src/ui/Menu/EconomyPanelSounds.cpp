/*
 * Passes sound requests on to the UI and audio managers, and does nothing when the manager it
 * needs is absent.
 */
#include "ui/Menu/EconomyPanelSounds.h"

#include "presentation/Audio/AudioManager.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Menu {

using GameElement::Audio::AudioManager;

void PlayPanelSound(std::string_view key) {
    if (auto* ui = UIManager::Instance()) {
        ui->PlayAudio_(key);
    }
}

void LowerMusic(float freqPercent, float duration) {
    if (auto* audio = AudioManager::Instance()) {
        audio->SetLowPass_BGMMixer(freqPercent, duration);
    }
}

void StopAmbientSounds() {
    auto* ui = UIManager::Instance();
    if (ui == nullptr || ui->_audioAsset == nullptr) {
        return;
    }
    for (std::string_view key : {"Skin Music", "Spin Music"}) {
        // A key with no clip in the UI's audio asset is skipped, so StopAudio gets only keys the
        // asset holds.
        if (ui->_audioAsset->GetAudioClipData(key) != nullptr) {
            AudioManager::StopAudio(ui->_audioAsset.get(), key);
        }
    }
}

}  // namespace MyManager::UI::Menu
