#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"

namespace Engine {

class Component;
class GameObject;
class Object;
class Transform;

struct RuntimeOptions {
    // Where preferences and saves live; empty keeps Application's folder.
    std::filesystem::path dataFolder;
    // Real time from the system clock. Off (the default, for tests and the headless host),
    // real time advances by each Step's delta and by AdvanceRealtime, so waits in real
    // seconds are deterministic.
    bool systemClock = false;
    // Read prefs.json from the data folder at start.
    bool loadPreferences = true;
};

// The world and its frame loop. Exactly one runtime exists at a time; the static accessors
// (Time, SceneManager, GameObject::Create...) use the current one. Tests create one on the
// stack and drive it with Step(1.0f / 60).
class Runtime {
  public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime in use, or null between runtimes.
    static Runtime* Current();

    // Runs one frame with the given unscaled delta (seconds). See Engine.h for the order.
    // A call from inside a frame is refused (logged).
    void Step(float unscaledDeltaTime);

    // Platform notifications, delivered to every component on an active object.
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    // OnApplicationQuit everywhere, then preferences are saved. Runs once; also run at the end
    // of the frame in which Application::Quit() was called.
    void Quit();
    bool hasQuit() const { return quit_; }
    // Raises Application::lowMemory.
    void SignalLowMemory();

    // Moves the test clock on without running a frame (ignored with the system clock).
    void AdvanceRealtime(double seconds);

    // Real seconds until the world needs another frame by itself (without input): 0 when a
    // routine waits for a frame, a condition or a finished task, a posted action or a scene
    // load waits, a component waits for its Start, or something asked with FrameDemand; the
    // time of the next timed wait or destroy; infinity when the game is idle. The window host
    // sleeps that long; a task finishing on another thread wakes it (MainThread::Wake).
    double SecondsUntilNextWake() const;

    // Slots the platform layer fills: reading input at the start of a frame, and drawing
    // after LateUpdate.
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
    void SetDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

    std::vector<GameObject*> RootObjects() const;
    size_t objectCount() const { return objects_.size(); }
    // One line per object, indented by depth: name, "(inactive)" and its components' types.
    std::string DumpHierarchy() const;

    // Time, as Time:: reads it.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const;
    int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float value) { timeScale_ = value < 0.0f ? 0.0f : value; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float value) { fixedDeltaTime_ = value; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float value) { maximumDeltaTime_ = value; }

    // Routines not owned by any component (they run until they end or the runtime goes).
    Coroutine StartRoutine(Routine routine) { return routines_.Start(nullptr, std::move(routine)); }
    void StopRoutine(Coroutine handle) { routines_.Stop(handle, nullptr, true); }
    bool IsRoutineRunning(Coroutine handle) const { return routines_.IsRunning(handle); }
    bool inEndOfFrameStep() const { return inEndOfFrame_; }

    // Creation batches: components added while a batch is open wake (Awake, OnEnable) only
    // when the outermost batch closes, so a whole hierarchy is wired before any Awake runs —
    // as when a scene loads or a template is copied. Prefer CreationBatch.h (RAII).
    void BeginCreationBatch() { ++batchDepth_; }
    void EndCreationBatch();

    // --- used by the engine's own classes ---
    GameObject* CreateObject(std::string name, Transform* parent,
                             std::unique_ptr<Transform> transform);
    Component* AttachComponent(GameObject* owner, std::unique_ptr<Component> component);
    void QueueDestroy(Object* object);
    void QueueDestroyAfter(Object* object, float delaySeconds);
    void RefreshActive(GameObject* object);
    void RefreshLive(Component* component);
    Coroutine StartRoutineOf(Component* owner, Routine routine);
    void StopRoutineOf(Component* owner, Coroutine handle) { routines_.Stop(handle, owner); }
    void StopRoutinesOf(Component* owner) { routines_.StopAllOf(owner); }
    // Destroys, now, every root object not kept by DontDestroyOnLoad (scene switch).
    void DestroySceneObjects();
    const std::vector<Component*>& liveComponentList() const { return components_; }

  private:
    void TryAwake(Component* component);
    void MarkDestroying(GameObject* object);
    void MarkDestroying(Component* component);
    void Finish(Component* component);
    void FinishObject(GameObject* object);
    void FlushDestroys();
    void QueueDueDestroys();
    void RunStarts();
    void RunUpdates(bool late);
    template <class Call>
    void ForEachListening(Call&& call);
    RoutineScheduler::Clock Clock() const;

    static Runtime* current_;

    RuntimeOptions options_;
    std::chrono::steady_clock::time_point startedAt_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // every component but transforms, in creation order
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::pair<Ref<Object>, double>> timedDestroys_;  // object, scaled time due
    std::vector<Component*> pendingAwake_;
    int batchDepth_ = 0;
    RoutineScheduler routines_;
    std::function<void()> inputHook_;
    std::function<void()> drawHook_;
    bool inEndOfFrame_ = false;
    bool inStep_ = false;
    bool quit_ = false;
    // A component went live and has not had its Start yet: the next frame must run.
    bool startsPending_ = false;

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double manualRealtime_ = 0.0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
};

}  // namespace Engine
