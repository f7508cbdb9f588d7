/*
 * Plays a timed chain of particle bursts with sounds, one coroutine for each sequence. PlayEffect
 * returns at once and does not stop a sequence already running, so two calls close together
 * overlap. The steps go through Burst, which handles both picture and sound.
 */
#include "ui/Other/Effect/Confetti/UIEffectConfetti.h"

#include "platform/engine/Waits.h"
#include "platform/ui/UIParticleSystem.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Other::Effect::Confetti {

void UIEffectConfetti::PlayEffect(EffectConfettiType effectConfettiType) {
    switch (effectConfettiType) {
        case EffectConfettiType::WinGame:
            StartCoroutine(IEWinGame());
            break;
        case EffectConfettiType::RewardItem:
            StartCoroutine(IERewardItem());
            break;
    }
}

Engine::Routine UIEffectConfetti::IEWinGame() {
    Burst(_winGame_PS, "Firework");
    co_await Engine::WaitForSeconds{kBurstGap};
    Burst(_winGame_PS1, "Firework1");
    co_await Engine::WaitForSeconds{kBurstGap};
    Burst(_winGame_PS2, "Firework2");
    co_await Engine::WaitForSeconds{kBurstGap};
    Burst(_winGame_PS3, "Firework");
}

Engine::Routine UIEffectConfetti::IERewardItem() {
    Burst(_rewardItem_PS, "Firework");
    co_await Engine::WaitForSeconds{kBurstGap};
    Burst(_rewardItem_PS1, "Firework1");
    co_await Engine::WaitForSeconds{kBurstGap};
    Burst(_rewardItem_PS2, "Firework2");
}

// An emitter that is not set skips only the particles; its sound still plays and the timing holds.
// The _playAudio hook takes precedence over the panel manager, and with neither the burst is
// silent.
void UIEffectConfetti::Burst(const Emitter& emitter, std::string_view sound) {
    if (Engine::UI::UIParticleSystem* particles = emitter.Get()) {
        particles->Play();
    }
    if (_playAudio) {
        _playAudio(sound);
    } else if (const UIManager* ui = UIManager::Instance()) {
        ui->PlayAudio_(sound);
    }
}

}  // namespace MyManager::UI::Other::Effect::Confetti
