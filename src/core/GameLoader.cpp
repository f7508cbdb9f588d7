/*
 * Runs the loading screen as a coroutine that gives up control between stages. IELoad waits for
 * the resources, raises the start event, loads the scene in the background, raises the end event
 * and only then lets the scene activate. Each status or progress change is stored first and
 * announced afterwards, so listeners read the new values.
 */
#include "core/GameLoader.h"

#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Waits.h"

namespace MyManager {

std::string GameLoader::FormatProgress(float fraction) {
    char text[32];
    // 0.256 becomes "25.6%"; the doubled percent sign prints one.
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(fraction) * 100.0);
    return text;
}

void GameLoader::Load() {
    SetProgress("0%", 0.0f);
    StartCoroutine(IELoad());
}

void GameLoader::LoadScene(bool /*isOnlineMode*/) {
    if (Engine::GameObject* keeper = gameManagerObject.Get()) {
        keeper->SetActive(true);
    }
    Engine::SceneManager::LoadScene(_sceneIndex);
}

Engine::Routine GameLoader::IELoad() {
    co_await Engine::WaitForEndOfFrame{};

    SetStatus("Loading Resource");
    Engine::Task<void> resources;
    // Without a manager the task stays invalid and the wait below is skipped.
    if (GameManager* manager = GameManager::Instance()) {
        resources = manager->LoadResources();
    }
    tick_ = -1;
    // A failed resource load counts as done: the managers start all the same.
    while (resources.valid() && !resources.IsCompleted()) {
        SetStatus("Loading Resource...");
        co_await Engine::WaitForEndOfFrame{};
    }

    SetStatus("Loading Manager");
    _onStartLoadEvent.Raise();
    co_await Engine::WaitForEndOfFrame{};

    SetStatus("Loading Scene");
    std::shared_ptr<Engine::AsyncOperation> loading =
        Engine::SceneManager::LoadSceneAsync(_sceneIndex);
    if (loading) {
        // Holds the scene back so that the end event and the "100%" display come before the
        // switch.
        loading->SetAllowSceneActivation(false);
    }
    while (loading && loading->progress() < 0.75f) {
        const float progress = loading->progress();
        SetProgress(FormatProgress(progress), progress);
        // Starting from -1, the status shows one dot twice, then three dots, and alternates from
        // there.
        if (tick_ >= 1) {
            SetStatus("Loading Scene...");
            tick_ = 0;
        } else {
            SetStatus("Loading Scene.");
            ++tick_;
        }
        co_await Engine::WaitForSeconds{0.1f};
    }

    SetStatus("Loading Controller");
    _onEndLoadEvent.Raise();
    co_await Engine::WaitForEndOfFrame{};

    SetStatus("Load Completed");
    SetProgress("100%", 1.0f);
    co_await Engine::WaitForEndOfFrame{};

    if (loading) {
        loading->SetAllowSceneActivation(true);
    }
}

void GameLoader::SetStatus(std::string status) {
    loadingStatus_ = std::move(status);
    displayChanged_.Raise();
}

void GameLoader::SetProgress(std::string text, float fraction) {
    loadingProgressText_ = std::move(text);
    loadingProgress_ = fraction;
    displayChanged_.Raise();
}

}  // namespace MyManager
