/*
 * Holds the registered scenes and the requests to change scene in file-level state, and acts on
 * those requests one frame end at a time. LoadScene and LoadSceneAsync merely record a request;
 * ProcessFrameEnd picks it up later and goes through Switch, which destroys the old objects, sets
 * the active scene, runs its builder and raises sceneLoaded. A plain switch goes ahead of the
 * asynchronous loads, which stay queued for a later frame.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "platform/engine/CreationBatch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace Engine {
namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
std::map<int, Entry> scenes;
// A single slot, not a queue: a second LoadScene before the frame ends replaces the first.
std::optional<int> pendingSwitch;
std::deque<std::shared_ptr<AsyncOperation>> pendingAsync;
Scene active;

// How far an asynchronous load gets per frame: 0.3, 0.6, 0.9.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kLoadedProgress = 0.9f;

// Searches in build index order, so when two scenes share a name the lower index wins.
int IndexOf(std::string_view name) {
    for (const auto& [index, entry] : scenes) {
        if (entry.name == name) {
            return index;
        }
    }
    return -1;
}

bool Known(int index) {
    if (scenes.count(index) != 0) {
        return true;
    }
    Debug::LogError("Scene with build index " + std::to_string(index) +
                    " couldn't be loaded because it has not been added to the build settings");
    return false;
}

void Switch(int index) {
    Runtime* runtime = Runtime::Current();
    const auto found = scenes.find(index);
    if (runtime == nullptr || found == scenes.end()) {
        return;
    }
    runtime->DestroySceneObjects();
    // Set before the builder runs, so GetActiveScene called from inside it already gives the new
    // scene.
    active = Scene{index, found->second.name};
    {
        // The inner scope closes the batch before sceneLoaded is raised, so listeners find the
        // built components already awake, unless an outer batch is still open.
        CreationBatch batch;
        const SceneManager::Builder builder = found->second.builder;  // may re-register scenes
        if (builder) {
            builder();
        }
    }
    SceneManager::sceneLoaded().Raise(active);
}
}  // namespace

void SceneManager::AddScene(int buildIndex, std::string name, Builder builder) {
    scenes[buildIndex] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::ClearScenes() {
    scenes.clear();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(scenes.size());
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!Known(buildIndex)) {
        return false;
    }
    pendingSwitch = buildIndex;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: not added");
        return false;
    }
    return LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!Known(buildIndex)) {
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneIndex_ = buildIndex;
    pendingAsync.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: not added");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

Scene SceneManager::GetActiveScene() {
    return active;
}

Event<const Scene&>& SceneManager::sceneLoaded() {
    static Event<const Scene&> event;
    return event;
}

void SceneManager::ResetPending() {
    pendingSwitch.reset();
    pendingAsync.clear();
    active = Scene{};
}

bool SceneManager::HasPendingWork() {
    return pendingSwitch.has_value() || !pendingAsync.empty();
}

void SceneManager::ProcessFrameEnd() {
    if (pendingSwitch) {
        const int index = *pendingSwitch;
        // Cleared before Switch, so a LoadScene made by the builder or a listener survives until
        // the next frame end.
        pendingSwitch.reset();
        Switch(index);
        return;
    }
    if (pendingAsync.empty()) {
        return;
    }
    // One load at a time, in the order asked for.
    std::shared_ptr<AsyncOperation> operation = pendingAsync.front();
    // Starting from 0, three frame ends bring progress to 0.9, each returning early, so the switch
    // comes on the fourth at the earliest. The min keeps float rounding from overshooting 0.9.
    if (operation->progress_ < kLoadedProgress) {
        operation->progress_ = std::min(kLoadedProgress, operation->progress_ + kProgressPerFrame);
        return;
    }
    // A load held back here stays at the front, and the loads behind it wait too.
    if (!operation->allowActivation_) {
        return;
    }
    pendingAsync.pop_front();
    Switch(operation->sceneIndex_);
    // Set after Switch but before the event: sceneLoaded listeners still see the operation
    // unfinished, completion listeners see it done.
    operation->progress_ = 1.0f;
    operation->done_ = true;
    operation->completed_.Raise();
}

}  // namespace Engine
