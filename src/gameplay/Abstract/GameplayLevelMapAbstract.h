#pragma once

#include <memory>

#include "core/Threading/TaskProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

namespace MyManager::GameCore::Gameplay::Abstract {

// The base of a mode's level map, on the root object of a playable level. The controller and
// the gameplay manager drive it through the level's life: CreateLevel (shown) → StartLevel →
// Pause/ResumeLevel → WinGame/LoseGame/Revive → UnloadLevel, ClearLevel (hidden).
class GameplayLevelMapAbstract : public Engine::Component {
  public:
    // The level object's own active switch.
    bool Active() const;
    void SetActive(bool value);

    virtual void CreateLevel() { SetActive(true); }
    virtual void ClearLevel() { SetActive(false); }
    // Finishes on the next frame with the progress done, complete and at 100 %. For modes that
    // load in steps; the controller's creation path does not call it.
    virtual Engine::Task<bool> LoadLevel(std::shared_ptr<Threading::TaskProgress> taskProgress);
    virtual void UnloadLevel() {}
    virtual void StartLevel(bool /*playImmediately*/) {}
    virtual void PauseLevel() {}
    virtual void ResumeLevel() {}
    virtual void WinGame() {}
    virtual void LoseGame() {}
    virtual void Revive() {}

  private:
    Engine::Routine IELoadLevel(std::shared_ptr<Threading::TaskProgress> taskProgress,
                                Engine::TaskCompletionSource<bool> done);
};

}  // namespace MyManager::GameCore::Gameplay::Abstract
