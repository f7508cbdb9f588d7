#include <gtest/gtest.h>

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
    EXPECT_EQ(ProbeManager::Instance(), nullptr) << "a destroyed instance unregisters";
}

}  // namespace
