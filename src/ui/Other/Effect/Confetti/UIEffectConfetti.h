#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/Other/Effect/Confetti/EffectConfettiType.h"

namespace Engine::UI {
class UIParticleSystem;
}

namespace MyManager::UI::Other::Effect::Confetti {

// The firework bursts of a win (four, a quarter of a second apart) and of a reward (three),
// each with its "Firework" sound. Waits in game time.
class UIEffectConfetti : public Abstract::SingletonAbstract<UIEffectConfetti> {
  public:
    using Emitter = Engine::Ref<Engine::UI::UIParticleSystem>;

    static constexpr float kBurstGap = 0.25f;

    // Set in the scene.
    Emitter _winGame_PS;
    Emitter _winGame_PS1;
    Emitter _winGame_PS2;
    Emitter _winGame_PS3;
    Emitter _rewardItem_PS;
    Emitter _rewardItem_PS1;
    Emitter _rewardItem_PS2;
    // How an interface sound is played (the panel manager's sound bank unless set).
    std::function<void(std::string_view)> _playAudio;

    // WinGame or RewardItem; any other value does nothing.
    void PlayEffect(EffectConfettiType effectConfettiType);

    void LateStart() override {}
    std::string TypeName() const override { return "UIEffectConfetti"; }

  protected:
    void LateAwake() override {}

  private:
    Engine::Routine IEWinGame();
    Engine::Routine IERewardItem();
    void Burst(const Emitter& emitter, std::string_view sound);
};

}  // namespace MyManager::UI::Other::Effect::Confetti
