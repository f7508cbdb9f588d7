/*
 * Owns the game objects and drives them frame by frame. Step advances the clocks, then runs input,
 * Start calls, physics, Update, queued main-thread work, routines, LateUpdate, drawing and
 * end-of-frame routines, and finishes with destruction and scene work. Destruction has two stages:
 * MarkDestroying takes an object out of play at once, and FlushDestroys later makes its last
 * callbacks and frees it. The flags on each component are the shared state: TryAwake and
 * RefreshLive set them as objects wake or change, and the frame loops read them to choose whom to
 * call.
 */
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"

namespace Engine {

Runtime* Runtime::current_ = nullptr;

namespace {
// Game code that throws from a callback loses that call only; the frame goes on.
template <class Call>
void Safely(Call&& call) {
    try {
        call();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), startedAt_(std::chrono::steady_clock::now()) {
    if (current_ != nullptr) {
        throw std::logic_error("a runtime already exists; only one may run at a time");
    }
    // Set only after the check, so a refused second runtime leaves the first one in place.
    current_ = this;
    MainThread::MarkCurrentThreadAsMain();
    // These services keep static state that outlives a runtime, so it is reset here and again in
    // the destructor.
    MainThread::Clear();
    Application::ClearQuitRequest();
    Application::SetFocused(true);
    SceneManager::ResetPending();
    Physics2D::Reset();
    if (!options_.dataFolder.empty()) {
        // Must come before the preferences are loaded, because their file is looked up below this
        // path.
        Application::SetPersistentDataPath(options_.dataFolder);
    }
    if (options_.loadPreferences) {
        PlayerPrefs::Load(Application::persistentDataPath() / PlayerPrefs::kFileName);
    } else {
        PlayerPrefs::Reset();
    }
}

Runtime::~Runtime() {
    routines_.StopAll();
    for (auto& object : objects_) {
        // Marking an object also marks and queues its children, so those already covered through a
        // parent are skipped here.
        if (!object->destroying_) {
            MarkDestroying(object.get());
            destroyQueue_.emplace_back(object.get());
        }
    }
    FlushDestroys();
    // OnDisable and OnDestroy callbacks may have started routines since the first StopAll; they
    // must go before the objects do.
    routines_.StopAll();
    objects_.clear();
    MainThread::Clear();
    SceneManager::ResetPending();
    Physics2D::Reset();
    // Cleared last, so callbacks and destructors run by the teardown still find the runtime
    // through Current().
    current_ = nullptr;
}

Runtime* Runtime::Current() {
    return current_;
}

double Runtime::realtimeSinceStartup() const {
    if (!options_.systemClock) {
        // Without the system clock, time moves only through Step and AdvanceRealtime, which makes
        // runs repeatable.
        return manualRealtime_;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
}

void Runtime::AdvanceRealtime(double seconds) {
    if (seconds > 0.0) {
        manualRealtime_ += seconds;
    }
}

RoutineScheduler::Clock Runtime::Clock() const {
    return {frameCount_, time_, realtimeSinceStartup()};
}

// --- objects and components ---

GameObject* Runtime::CreateObject(std::string name, Transform* parent,
                                  std::unique_ptr<Transform> transform) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    transform->gameObject_ = raw;
    // The transform gets no Awake call, so it is marked as awake from the outset. It also stays
    // out of the runtime's components_ list, and so gets no Start or Update.
    transform->awoken_ = true;
    raw->transform_ = transform.get();
    // Added first, so it takes index 0; RefreshActive starts its loop at 1 to pass over it.
    raw->components_.push_back(std::move(transform));
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        raw->transform_->SetParent(parent, false);
    }
    return raw;
}

Component* Runtime::AttachComponent(GameObject* owner, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = owner;
    owner->components_.push_back(std::move(component));
    components_.push_back(raw);
    // Last, because Awake may look at its object or add further components. On return Awake has
    // run, unless the object is inactive or a creation batch is open.
    TryAwake(raw);
    return raw;
}

void Runtime::TryAwake(Component* component) {
    if (component->awoken_ || component->destroying_ ||
        !component->gameObject_->activeInHierarchy_) {
        // Nothing to wake now, but an awake component may still need OnEnable or OnDisable after a
        // change of state.
        RefreshLive(component);
        return;
    }
    if (batchDepth_ > 0) {
        // The flag keeps a component from being queued twice when it is tried again within the
        // same batch.
        if (!component->awakeQueued_) {
            component->awakeQueued_ = true;
            pendingAwake_.push_back(component);
        }
        return;
    }
    component->awakeQueued_ = false;
    // Set before the call, so an Awake that toggles its own object's active state isn't run a
    // second time.
    component->awoken_ = true;
    Safely([component] { component->Awake(); });
    RefreshLive(component);
}

void Runtime::EndCreationBatch() {
    // Batches nest: going from depth 2 to 1 wakes nothing, and only the step from 1 to 0 does. An
    // unmatched call at depth 0 is ignored.
    if (batchDepth_ == 0 || --batchDepth_ > 0) {
        return;
    }
    while (!pendingAwake_.empty() && batchDepth_ == 0) {
        std::vector<Component*> waking;
        // Taken out of the member first, since an Awake may open a batch of its own and queue
        // more. If one is left open, TryAwake puts the remaining components back in the queue.
        waking.swap(pendingAwake_);
        for (Component* component : waking) {
            component->awakeQueued_ = false;
            TryAwake(component);
        }
    }
}

void Runtime::RefreshLive(Component* component) {
    const bool wanted = component->awoken_ && component->enabled_ && !component->destroying_ &&
                        component->gameObject_->activeInHierarchy_;
    // Acting only on a change makes OnEnable and OnDisable alternate, however often this is
    // called.
    if (wanted == component->live_) {
        return;
    }
    // Updated before the callback, so a callback that enables or disables the component again
    // compares against the new state.
    component->live_ = wanted;
    if (wanted && !component->started_) {
        // Tells SecondsUntilNextWake that a frame is due at once, so the Start call isn't left
        // waiting while the host idles.
        startsPending_ = true;
    }
    if (wanted) {
        Safely([component] { component->OnEnable(); });
    } else {
        Safely([component] { component->OnDisable(); });
    }
}

void Runtime::RefreshActive(GameObject* object) {
    const Transform* parent = object->transform_->parent_;
    const bool parentActive = parent == nullptr || parent->gameObject_->activeInHierarchy_;
    const bool active = object->activeSelf_ && parentActive;
    // No change here means none below either: a child switched off by itself stays inactive when
    // its parent wakes, and its subtree isn't visited.
    if (active == object->activeInHierarchy_) {
        return;
    }
    object->activeInHierarchy_ = active;
    // By index: a callback may add components to this object.
    for (size_t i = 1; i < object->components_.size(); ++i) {
        Component* component = object->components_[i].get();
        if (active) {
            TryAwake(component);
        } else {
            routines_.StopAllOf(component);  // deactivation ends routines, disabling does not
            RefreshLive(component);
        }
        if (object->activeInHierarchy_ != active) {
            return;  // a callback flipped it back; that call did the rest
        }
    }
    // A copy, because callbacks may move children about. The parent test below then skips those
    // that have left.
    const std::vector<Transform*> children = object->transform_->children_;
    for (Transform* child : children) {
        if (child->parent_ == object->transform_) {
            RefreshActive(child->gameObject_);
        }
    }
}

Coroutine Runtime::StartRoutineOf(Component* owner, Routine routine) {
    if (owner->destroying_ || !owner->gameObject_->activeInHierarchy_) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          owner->name() + "' is inactive or being destroyed");
        return {};
    }
    return routines_.Start(owner, std::move(routine));
}

// --- destruction ---

void Runtime::MarkDestroying(Component* component) {
    // live_ is left alone here: Finish needs it to know whether OnDisable is still owed. The frame
    // loops therefore test destroying_ as well.
    component->destroying_ = true;
    routines_.StopAllOf(component);
    component->listens_.clear();
}

void Runtime::MarkDestroying(GameObject* object) {
    object->destroying_ = true;
    for (auto& component : object->components_) {
        MarkDestroying(component.get());
    }
    for (Transform* child : object->transform_->children_) {
        MarkDestroying(child->gameObject_);
        // Queued on its own too: it goes even if it is moved out from under its parent
        // before the frame ends.
        destroyQueue_.emplace_back(child->gameObject_);
    }
}

void Runtime::QueueDestroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) {
            return;
        }
        MarkDestroying(go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            Debug::LogError("Destroying the transform of '" + component->name() +
                            "' is not allowed; destroy the game object instead");
            return;
        }
        if (component->destroying_) {
            return;
        }
        MarkDestroying(component);
    } else {
        // Null ends up here too, since both casts give null for it.
        return;
    }
    destroyQueue_.emplace_back(object);
}

void Runtime::QueueDestroyAfter(Object* object, float delaySeconds) {
    // Due in scaled time: a delay of 2.5 at time_ 10 falls due at 12.5, and a timeScale_ of 0
    // holds it back.
    timedDestroys_.emplace_back(object, time_ + delaySeconds);
}

void Runtime::Finish(Component* component) {
    // A component can be reached twice, by its own queue entry and through its object; only the
    // first visit makes the callbacks.
    if (component->finished_) {
        return;
    }
    component->finished_ = true;
    component->destroying_ = true;
    routines_.StopAllOf(component);
    component->listens_.clear();
    if (component->awakeQueued_) {
        std::erase(pendingAwake_, component);  // a batch left open across the frame's end
    }
    if (component->live_) {
        component->live_ = false;
        Safely([component] { component->OnDisable(); });
    }
    // OnDestroy pairs with Awake, so a component that never woke gets neither. The transform is
    // excluded by type because its awoken_ flag was set without an Awake.
    if (component->awoken_ && dynamic_cast<Transform*>(component) == nullptr) {
        Safely([component] { component->OnDestroy(); });
    }
}

void Runtime::FinishObject(GameObject* object) {
    if (object->finished_) {
        return;
    }
    object->finished_ = true;
    object->destroying_ = true;
    // Children first, then this object's components from the last added to the first.
    const std::vector<Transform*> children = object->transform_->children_;
    // Walks a copy because each child detaches itself from this object at the end of its own call.
    for (Transform* child : children) {
        FinishObject(child->gameObject_);
    }
    for (size_t i = object->components_.size(); i-- > 0;) {
        if (i < object->components_.size()) {
            Finish(object->components_[i].get());
        }
    }
    // Done after the callbacks, so OnDestroy can still see where the object stood in the
    // hierarchy.
    object->transform_->DetachFromParent();
}

void Runtime::FlushDestroys() {
    // OnDestroy may queue further objects; they form the next batch, and the loop ends when a pass
    // adds none.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        std::vector<Component*> lone;  // components destroyed without their object
        for (const Ref<Object>& ref : batch) {
            // Null if the object was freed in an earlier pass; both casts then fail and the entry
            // is skipped.
            Object* object = ref.Get();
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                FinishObject(go);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                Finish(component);
                lone.push_back(component);
            }
        }
        // The OnDestroy calls are over; now nothing is deleted that a callback could still see.
        routines_.Sweep();
        // components_ holds plain pointers, so finished ones must leave it before the erasures
        // below free them.
        std::erase_if(components_, [](Component* c) { return c->finished_; });
        for (Component* component : lone) {
            GameObject* owner = component->gameObject_;
            if (owner->finished_) {
                continue;  // goes with its object below
            }
            std::erase_if(owner->components_,
                          [component](const auto& held) { return held.get() == component; });
        }
        std::erase_if(objects_, [](const auto& object) { return object->finished_; });
    }
}

void Runtime::QueueDueDestroys() {
    if (timedDestroys_.empty()) {
        return;
    }
    // Collected first, so timedDestroys_ isn't being edited while QueueDestroy runs. The pointers
    // stay good because queueing frees nothing.
    std::vector<Object*> due;
    std::erase_if(timedDestroys_, [&](const auto& entry) {
        if (!entry.first) {
            return true;
        }
        if (entry.second > time_) {
            return false;
        }
        due.push_back(entry.first.Get());
        return true;
    });
    for (Object* object : due) {
        QueueDestroy(object);
    }
}

void Runtime::DestroySceneObjects() {
    for (GameObject* root : RootObjects()) {
        // Only roots are tested, so a root that is kept keeps its whole subtree.
        if (!root->dontDestroyOnLoad_ && !root->destroying_) {
            MarkDestroying(root);
            destroyQueue_.emplace_back(root);
        }
    }
    FlushDestroys();
}

// --- the frame ---

void Runtime::RunStarts() {
    startsPending_ = false;  // components made live by a Start below set it again
    // Components added by a Start call lie past count and get their own Start in the next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component->live_ && !component->started_ && !component->destroying_) {
            // Set before the call, so a Start that throws isn't tried again.
            component->started_ = true;
            Safely([component] { component->Start(); });
        }
    }
}

void Runtime::RunUpdates(bool late) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // A component that went live after RunStarts is passed over until it has had its Start in
        // a later frame.
        if (!component->live_ || !component->started_ || component->destroying_) {
            continue;
        }
        if (late) {
            Safely([component] { component->LateUpdate(); });
        } else {
            Safely([component] { component->Update(); });
        }
    }
}

void Runtime::Step(float unscaledDeltaTime) {
    if (inStep_) {
        Debug::LogError("Runtime::Step called from inside a frame; ignored");
        return;
    }
    inStep_ = true;
    // A negative or NaN delta fails the comparison and becomes 0, so the clocks can't run
    // backwards.
    const float unscaled = unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0f;
    ++frameCount_;
    unscaledDeltaTime_ = unscaled;
    // The cap applies before the scale: with a maximum of 0.1 and a timeScale_ of 0.5, a 2-second
    // stall moves time_ by 0.05 while unscaledTime_ gains the full 2.
    deltaTime_ = std::min(unscaled, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaled;
    manualRealtime_ += unscaled;

    if (inputHook_) {
        Safely(inputHook_);
    }
    RunStarts();
    Physics2D::Step();
    RunUpdates(false);
    // Drained ahead of the routines, so a wait that this work completes can end in the same frame.
    MainThread::Drain();
    routines_.ResumeReady(Clock(), false);
    routines_.Sweep();
    RunUpdates(true);
    if (drawHook_) {
        Safely(drawHook_);
    }
    inEndOfFrame_ = true;
    routines_.ResumeReady(Clock(), true);
    inEndOfFrame_ = false;
    routines_.Sweep();
    QueueDueDestroys();
    FlushDestroys();
    SceneManager::ProcessFrameEnd();
    // Scene work may have queued more destroys; flushing again keeps them from lasting into the
    // next frame.
    FlushDestroys();
    if (Application::isQuitRequested()) {
        Quit();
    }
    inStep_ = false;
}

double Runtime::SecondsUntilNextWake() const {
    if (MainThread::HasPending() || SceneManager::HasPendingWork() || !pendingAwake_.empty() ||
        startsPending_) {
        return 0.0;
    }
    double soonest = std::min(routines_.SecondsUntilReady(Clock(), timeScale_),
                              FrameDemand::SecondsUntilNeeded(realtimeSinceStartup()));
    for (const auto& [object, due] : timedDestroys_) {
        // With time stopped no timed destroy comes closer, so none asks for a wake-up.
        if (timeScale_ > 0.0f) {
            // Converts to real seconds: due at 8, time_ at 5 and a timeScale_ of 2 give 1.5.
            soonest = std::min(soonest, std::max(0.0, (due - time_) / timeScale_));
        }
    }
    return soonest;
}

template <class Call>
void Runtime::ForEachListening(Call&& call) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // Tests awoken_ and not live_, so disabled components hear application events too, as long
        // as their object is active.
        if (component->awoken_ && !component->destroying_ &&
            component->gameObject_->activeInHierarchy_) {
            Safely([&] { call(component); });
        }
    }
}

void Runtime::SetFocus(bool hasFocus) {
    Application::SetFocused(hasFocus);
    ForEachListening([hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Runtime::SetPause(bool paused) {
    ForEachListening([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::Quit() {
    if (quit_) {
        return;
    }
    // Set before the callbacks, so an OnApplicationQuit that calls Quit again returns at once.
    quit_ = true;
    ForEachListening([](Component* c) { c->OnApplicationQuit(); });
    // Saved after the callbacks, so preferences they write are included.
    PlayerPrefs::Save();
}

void Runtime::SignalLowMemory() {
    Application::lowMemory().Raise();
}

// --- inspection ---

std::vector<GameObject*> Runtime::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        // A finished object has been detached from its parent and would pass for a root until it
        // is erased.
        if (object->transform_->parent_ == nullptr && !object->finished_) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

namespace {
void Dump(const GameObject* object, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += object->name();
    if (!object->activeSelf()) {
        out += " (inactive)";
    }
    for (Component* component : object->components()) {
        if (dynamic_cast<Transform*>(component) == nullptr) {
            // A disabled Lock on an inactive Door one level down prints as "  Door (inactive)
            // [Lock off]".
            out += " [" + component->TypeName() + (component->enabled() ? "" : " off") + "]";
        }
    }
    out += '\n';
    for (int i = 0; i < object->transform()->childCount(); ++i) {
        Dump(object->transform()->GetChild(i)->gameObject(), depth + 1, out);
    }
}
}  // namespace

std::string Runtime::DumpHierarchy() const {
    std::string out;
    for (GameObject* root : RootObjects()) {
        Dump(root, 0, out);
    }
    return out;
}

}  // namespace Engine
