#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"

namespace Engine {

struct Scene {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

// The game's scenes, each a builder function registered under a build index and a name.
// Loading switches at the end of the frame: every root object not kept by DontDestroyOnLoad
// is destroyed (OnDisable, OnDestroy), then the builder runs in a creation batch.
class SceneManager {
  public:
    using Builder = std::function<void()>;

    // Registers (or replaces) the scene at `buildIndex`.
    static void AddScene(int buildIndex, std::string name, Builder builder);
    static void ClearScenes();
    static int sceneCountInBuildSettings();

    // Switches at the end of this frame. False (error logged) for an unknown scene.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);
    // Loads over a few frames; null (error logged) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    // The scene built last (invalid before the first switch).
    static Scene GetActiveScene();
    // Raised after a scene's builder has run.
    static Event<const Scene&>& sceneLoaded();

    // Called by the runtime: at its start, and at the end of every frame.
    static void ResetPending();
    static void ProcessFrameEnd();
    // Whether a switch or a background load waits for coming frames.
    static bool HasPendingWork();
};

}  // namespace Engine
