/*
 * Switches the level's object on and off and supplies a default load for modes that have nothing
 * to load. LoadLevel keeps the task and passes its completion source to a coroutine, which marks
 * the progress complete and then resolves the task.
 */
#include "gameplay/Abstract/GameplayLevelMapAbstract.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"

namespace MyManager::GameCore::Gameplay::Abstract {

bool GameplayLevelMapAbstract::Active() const {
    return gameObject()->activeSelf();
}

void GameplayLevelMapAbstract::SetActive(bool value) {
    gameObject()->SetActive(value);
}

Engine::Task<bool> GameplayLevelMapAbstract::LoadLevel(
    std::shared_ptr<Threading::TaskProgress> taskProgress) {
    Engine::TaskCompletionSource<bool> done;
    Engine::Task<bool> task = done.task();
    if (!StartCoroutine(IELoadLevel(std::move(taskProgress), done))) {
        done.SetResult(false);  // an inactive level cannot run its loading
    }
    return task;
}

Engine::Routine GameplayLevelMapAbstract::IELoadLevel(
    std::shared_ptr<Threading::TaskProgress> taskProgress,
    Engine::TaskCompletionSource<bool> done) {
    // Waiting first means the caller already holds its task when the progress and result change.
    co_await Engine::WaitForFrame{};
    // Progress is optional: with null the task still yields true.
    if (taskProgress) {
        taskProgress->SetIsDone(true);
        taskProgress->SetPercentCompleted(1.0f);
        taskProgress->SetTaskProgressStatus(Threading::TaskProgressStatus::Completed);
    }
    done.SetResult(true);
}

}  // namespace MyManager::GameCore::Gameplay::Abstract
