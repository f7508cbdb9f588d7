/*
 * Checks how two singleton bases treat a second instance. Under SingletonAbstract the duplicate
 * stays alive but unregistered, while under CentralInstance its whole object is removed. The
 * lateAwakes counters show which instance got through registration, and destroying the registered
 * one makes Instance() null again.
 */
#include <gtest/gtest.h>

#include "core/Abstract/CentralInstance.h"
#include "core/Abstract/SingletonAbstract.h"
#include "core/GameFixture.h"
#include "platform/engine/GameObject.h"

namespace {

class ProbeManager : public MyManager::Abstract::SingletonAbstract<ProbeManager> {
  public:
    void LateStart() override { ++starts; }
    int lateAwakes = 0;
    int starts = 0;

  protected:
    void LateAwake() override { ++lateAwakes; }
};

class SingletonAbstractTest : public CoreTest::GameFixture {};

TEST_F(SingletonAbstractTest, FirstInstanceRegistersLaterOnesStayInertAndAlive) {
    auto* first = Engine::GameObject::Create("A")->AddComponent<ProbeManager>();
    auto* second = Engine::GameObject::Create("B")->AddComponent<ProbeManager>();
    Step();
    EXPECT_EQ(ProbeManager::Instance(), first);
    EXPECT_EQ(first->lateAwakes, 1);
    EXPECT_EQ(second->lateAwakes, 0);
    EXPECT_NE(Engine::GameObject::Find("B"), nullptr) << "a duplicate is not destroyed";

    Engine::Object::Destroy(first->gameObject());
    Step();
    // B is still alive at this point, yet it does not move up into the free place.
    EXPECT_EQ(ProbeManager::Instance(), nullptr) << "a destroyed instance unregisters";
}

// A central component as the game, gameplay, audio and game-time managers are.
class ProbeCentral : public Engine::Component,
                     public MyManager::Abstract::CentralInstance<ProbeCentral> {
  public:
    int lateAwakes = 0;

  protected:
    void Awake() override {
        // Registration fails for a duplicate, so set-up placed behind this check runs for the
        // registered instance alone: 1 for the first, 0 for the second.
        if (RegisterInstance()) {
            ++lateAwakes;
        }
    }
};

TEST_F(SingletonAbstractTest, ACentralDuplicateRemovesItsObjectAndTheFirstStaysUntilItGoes) {
    Engine::GameObject* a = Engine::GameObject::Create("A");
    auto* first = a->AddComponent<ProbeCentral>();
    auto* second = Engine::GameObject::Create("B")->AddComponent<ProbeCentral>();
    EXPECT_EQ(ProbeCentral::Instance(), first);
    // Has to be read before the Step below, which removes B and this component with it.
    EXPECT_EQ(second->lateAwakes, 0);
    Step();
    EXPECT_EQ(Engine::GameObject::Find("B"), nullptr) << "the duplicate removed its object";
    EXPECT_EQ(ProbeCentral::Instance(), first) << "and the duplicate's end left the first";
    EXPECT_EQ(first->lateAwakes, 1);

    // Only its own destruction clears it; a new one may then register.
    Engine::Object::Destroy(a);
    Step();
    EXPECT_EQ(ProbeCentral::Instance(), nullptr);
    auto* next = Engine::GameObject::Create("C")->AddComponent<ProbeCentral>();
    EXPECT_EQ(ProbeCentral::Instance(), next);
}

}  // namespace
