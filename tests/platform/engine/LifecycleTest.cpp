/*
 * Fixes the order in which the runtime delivers callbacks to components, from Awake to OnDestroy.
 * Each Probe writes its tag and the callback's name into a shared journal, and a test steps the
 * runtime by fixed frames and compares the journal with the expected sequence. Hooks such as
 * onUpdate run code inside a callback, so objects can be created or destroyed in the middle of a
 * frame. Destroyed objects stay in memory until the frame ends, which the tests observe through
 * Ref, since it turns false once its target is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Probe.h"
#include "platform/engine/Engine.h"

namespace {

using EngineTest::kFrame;
using EngineTest::Probe;
using ::testing::ElementsAre;

class LifecycleTest : public ::testing::Test {
  protected:
    Probe* AddProbe(Engine::GameObject* go, const std::string& tag) {
        return go->AddComponent<Probe>(journal_, tag);
    }
    // Hands over the entries and leaves the vector empty, so each expectation sees only what
    // happened since the last take. The vector itself stays in place because the probes go on
    // writing to it.
    std::vector<std::string> TakeJournal() { return std::exchange(*journal_, {}); }

    Engine::Runtime runtime_;
    // Declared after runtime_, so the fixture lets go of its own reference before the runtime is
    // destroyed; the probes are given the shared pointer, not a plain reference.
    std::shared_ptr<Probe::Journal> journal_ = std::make_shared<Probe::Journal>();
};

TEST_F(LifecycleTest, CallbacksRunInFrameOrderAndDestroyWaitsForTheEndOfTheFrame) {
    Engine::GameObject* go = Engine::GameObject::Create("Manager");
    Probe* probe = AddProbe(go, "a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // Step.
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable"));

    runtime_.Step(kFrame);
    runtime_.Step(kFrame);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));

    // The plain pointer would dangle after the deletion, so the test asks this Ref whether the
    // object still exists.
    Engine::Ref<Engine::GameObject> ref = go;
    probe->onUpdate = [go] { Engine::Object::Destroy(go); };
    runtime_.Step(kFrame);
    // Callbacks stop at once (no LateUpdate); the object goes at the end of the frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(runtime_.objectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectCreatedInsideACallbackStartsBeforeItsFirstUpdateNextFrame) {
    Probe* maker = AddProbe(Engine::GameObject::Create("Maker"), "maker");
    runtime_.Step(kFrame);
    TakeJournal();

    // The lists below show made.Awake once although maker updates in three more frames, so they
    // count on a hook firing a single time.
    maker->onUpdate = [this] {
        Probe* made = AddProbe(Engine::GameObject::Create("Made"), "made");
        made->onStart = [this] { AddProbe(Engine::GameObject::Create("Nested"), "nested"); };
    };
    runtime_.Step(kFrame);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("maker.Update", "made.Awake", "made.OnEnable", "maker.LateUpdate"));
    runtime_.Step(kFrame);
    // All Starts come before the first Update, and all Updates before the first LateUpdate. Nested
    // is created during the Start phase and still gets no Start or Update until the next frame.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("made.Start", "nested.Awake", "nested.OnEnable", "maker.Update",
                            "made.Update", "maker.LateUpdate", "made.LateUpdate"));
    runtime_.Step(kFrame);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("nested.Start", "maker.Update", "made.Update", "nested.Update",
                            "maker.LateUpdate", "made.LateUpdate", "nested.LateUpdate"));
}

TEST_F(LifecycleTest, ActivationWakesOnceAndDeactivationReachesChildren) {
    Engine::GameObject* parent = Engine::GameObject::Create("Panel");
    parent->SetActive(false);
    Engine::GameObject* child = Engine::GameObject::Create("Button", parent->transform());
    AddProbe(parent, "panel");
    AddProbe(child, "button");
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    runtime_.Step(kFrame);
    EXPECT_TRUE(TakeJournal().empty());  // nothing wakes or starts on an inactive object

    parent->SetActive(true);
    // Waking goes from parent to child, and each object gets its Awake and OnEnable together
    // before the next one's turn.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("panel.Awake", "panel.OnEnable", "button.Awake", "button.OnEnable"));
    parent->SetActive(false);
    parent->SetActive(true);
    // Awake is missing here because it runs once in a component's life; later activations bring
    // only OnEnable.
    EXPECT_THAT(TakeJournal(), ElementsAre("panel.OnDisable", "button.OnDisable", "panel.OnEnable",
                                           "button.OnEnable"));

    // Moving an object under an inactive parent deactivates it.
    Engine::GameObject* shelf = Engine::GameObject::Create("Shelf");
    shelf->SetActive(false);
    child->transform()->SetParent(shelf->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_THAT(TakeJournal(), ElementsAre("button.OnDisable"));
}

TEST_F(LifecycleTest, DisabledComponentWaitsForStartAndSkipsUpdates) {
    Engine::GameObject* go = Engine::GameObject::Create("Go");
    Probe* probe = AddProbe(go, "p");
    probe->SetEnabled(false);
    runtime_.Step(kFrame);
    // Disabling calls OnDisable at once, without waiting for a frame. The frame then passes
    // without Start, which is put off, not lost.
    EXPECT_THAT(TakeJournal(), ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable"));
    EXPECT_FALSE(probe->isActiveAndEnabled());

    probe->SetEnabled(true);
    runtime_.Step(kFrame);
    EXPECT_THAT(TakeJournal(), ElementsAre("p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyingAParentEndsChildrenFirstAndKeepsPointersUntilTheFrameEnds) {
    Engine::GameObject* parent = Engine::GameObject::Create("Level");
    Engine::GameObject* child = Engine::GameObject::Create("Car", parent->transform());
    AddProbe(parent, "level");
    Probe* carProbe = AddProbe(child, "car");
    runtime_.Step(kFrame);
    TakeJournal();

    Engine::Ref<Probe> carRef = carProbe;
    Engine::Object::Destroy(parent);
    Engine::Object::Destroy(parent);  // a second call changes nothing
    EXPECT_TRUE(carRef);              // still there until the end of the frame
    // Destroy marks the children right away, although their callbacks and deletion come at the end
    // of the frame.
    EXPECT_TRUE(child->isDestroying());
    runtime_.Step(kFrame);
    // Children end before their parent, the reverse of the order in which they wake, so a parent
    // is still there while its children finish.
    EXPECT_THAT(TakeJournal(), ElementsAre("car.OnDisable", "car.OnDestroy", "level.OnDisable",
                                           "level.OnDestroy"));
    EXPECT_FALSE(carRef);
    EXPECT_EQ(runtime_.objectCount(), 0u);

    // A child taken out from under a destroyed parent before the frame ends still goes.
    parent = Engine::GameObject::Create("Level");
    child = Engine::GameObject::Create("Car", parent->transform());
    Engine::Ref<Engine::GameObject> moved = child;
    Engine::Object::Destroy(parent);
    // The child was already marked when its parent was destroyed, so moving it to the top level
    // does not save it.
    child->transform()->SetParent(nullptr);
    runtime_.Step(kFrame);
    EXPECT_FALSE(moved);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    Engine::GameObject* go = Engine::GameObject::Create("Go");
    Probe* first = AddProbe(go, "first");
    AddProbe(go, "second");
    Engine::Object::Destroy(first);
    runtime_.Step(kFrame);
    EXPECT_EQ(go->GetComponents<Probe>().size(), 1u);
    // The destroyed component was awake, so it still gets OnDisable and OnDestroy, but no Start or
    // Update. These come last because they belong to the end of the frame.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable",
                            "second.Start", "second.Update", "second.LateUpdate", "first.OnDisable",
                            "first.OnDestroy"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    Engine::GameObject* effect = Engine::GameObject::Create("Confetti");
    Engine::Ref<Engine::GameObject> ref = effect;
    Engine::Object::Destroy(effect, 0.5f);
    Engine::Time::SetTimeScale(0.5f);
    int frames = 0;
    // The limit of 200 frames stops the loop if the object never goes; the count below then fails.
    while (ref && frames < 200) {
        runtime_.Step(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 60);  // 0.5 s of game time at half speed is one real second
}

// Wiring code sets fields after AddComponent; a creation batch holds Awake back until it is done.
TEST_F(LifecycleTest, CreationBatchHoldsAwakeUntilTheWiringIsDone) {
    Probe* probe = nullptr;
    bool childExistedAtAwake = false;
    {
        Engine::CreationBatch batch;
        Engine::GameObject* go = Engine::GameObject::Create("Root");
        probe = AddProbe(go, "root");
        // Without the batch, Awake would have run inside AddProbe, before this hook was set and
        // before the child existed.
        probe->onAwake = [&] { childExistedAtAwake = go->transform()->Find("Child") != nullptr; };
        Engine::GameObject::Create("Child", go->transform());
        EXPECT_TRUE(journal_->empty());
    }
    EXPECT_THAT(TakeJournal(), ElementsAre("root.Awake", "root.OnEnable"));
    EXPECT_TRUE(childExistedAtAwake);
}

TEST_F(LifecycleTest, FocusPauseAndQuitReachEveryComponentOnActiveObjects) {
    AddProbe(Engine::GameObject::Create("On"), "on");
    AddProbe(Engine::GameObject::Create("Off"), "off")->SetEnabled(false);
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    AddProbe(hidden, "hidden");
    TakeJournal();

    runtime_.SetFocus(false);
    runtime_.SetPause(true);
    runtime_.Quit();
    runtime_.Quit();
    // A disabled component still hears these calls as long as its object is active, while the one
    // on the inactive object hears none. The second Quit delivers nothing.
    EXPECT_THAT(TakeJournal(), ElementsAre("on.Focus(false)", "off.Focus(false)", "on.Pause(true)",
                                           "off.Pause(true)", "on.Quit", "off.Quit"));
}

TEST_F(LifecycleTest, AComponentThatNeverWokeIsDestroyedWithoutOnDestroy) {
    // Added under an inactive object, the component has not woken; destroying it must not
    // deliver the end of a life that never began (its set-up never ran).
    Engine::GameObject* sleeping = Engine::GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    AddProbe(sleeping, "asleep");
    Engine::GameObject* awake = Engine::GameObject::Create("Awake");
    AddProbe(awake, "awake");
    TakeJournal();
    Engine::Object::Destroy(sleeping);
    Engine::Object::Destroy(awake);
    runtime_.Step(kFrame);
    EXPECT_THAT(TakeJournal(), ElementsAre("awake.OnDisable", "awake.OnDestroy"));
    // Both objects are deleted all the same; the sleeping one just goes without callbacks.
    EXPECT_EQ(runtime_.objectCount(), 0u);
}

TEST_F(LifecycleTest, ListenedEventsStopReachingAComponentTheMomentItIsDestroyed) {
    Engine::Event<int> event;
    std::vector<std::string> heard;
    Engine::GameObject* go = Engine::GameObject::Create("Listener");
    Probe* probe = AddProbe(go, "listener");
    // Listen ties the subscription to the component, so the test keeps no token of its own.
    probe->Listen(event, [&heard](int v) { heard.push_back("heard " + std::to_string(v)); });
    // A handler may destroy its own component in the middle of a raise.
    probe->Listen(event, [go](int v) {
        if (v == 2) {
            Engine::Object::Destroy(go);
        }
    });
    event.Raise(1);
    // Handlers run in the order they were added, so the 2 is heard before the other handler
    // destroys the object.
    event.Raise(2);
    event.Raise(3);  // destroyed, not yet deleted: already deaf
    EXPECT_THAT(heard, ElementsAre("heard 1", "heard 2"));
    EXPECT_EQ(event.Count(), 0u);
    runtime_.Step(kFrame);
    event.Raise(4);
    EXPECT_THAT(heard, ElementsAre("heard 1", "heard 2"));
}

class Thrower : public Engine::Component {
  protected:
    void Update() override { throw std::runtime_error("boom in Update"); }
};

TEST_F(LifecycleTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    EngineTest::LogCapture log;
    // Bad is created first and so updates first: an exception that escaped would cost Good its
    // Update and LateUpdate.
    Engine::GameObject::Create("Bad")->AddComponent<Thrower>();
    AddProbe(Engine::GameObject::Create("Good"), "good");
    runtime_.Step(kFrame);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "boom in Update"));
    EXPECT_THAT(TakeJournal(), ElementsAre("good.Awake", "good.OnEnable", "good.Start",
                                           "good.Update", "good.LateUpdate"));
}

TEST(RuntimeLifetimeTest, DestructionOfTheRuntimeEndsEveryComponent) {
    // The journal is made outside the runtime's scope so that the callbacks of its destruction can
    // still be read afterwards.
    auto journal = std::make_shared<Probe::Journal>();
    {
        Engine::Runtime runtime;
        Engine::GameObject::Create("Go")->AddComponent<Probe>(journal, "go");
        runtime.Step(kFrame);
        journal->clear();
    }
    EXPECT_THAT(*journal, ElementsAre("go.OnDisable", "go.OnDestroy"));
    EXPECT_EQ(Engine::Runtime::Current(), nullptr);
}

}  // namespace
