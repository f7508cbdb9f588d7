// The contact relays pass on the physics contacts of the object they sit on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TempFolder.h"
#include "presentation/MyListener/ColliderDectected/MyCollision2DListener.h"
#include "presentation/MyListener/ColliderDectected/MyCollisionListener.h"
#include "presentation/MyListener/ColliderDectected/MyTrigger2DListener.h"
#include "presentation/MyListener/ColliderDectected/MyTriggerListener.h"

namespace {

using namespace MyManager::MyListener::ColliderDectected;

class ContactRelaysTest : public ::testing::Test {
  protected:
    // The folder is declared before the runtime and so is already built when its path is read
    // here.
    ContactRelaysTest() : runtime(Engine::RuntimeOptions{folder.path, false, false}) {}
    void Step() { runtime.Step(1.0f / 60.0f); }

    EngineTest::TempFolder folder;
    Engine::Runtime runtime;
};

TEST_F(ContactRelaysTest, SolidContactsReachBothCollisionRelaysWithTheOtherParty) {
    Engine::GameObject* car = Engine::GameObject::Create("Car");
    car->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{2, 1});
    auto* relay2d = car->AddComponent<MyCollision2DListener>();
    auto* relay = car->AddComponent<MyCollisionListener>();
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    // The car's box reaches x = 1 and the circle begins at 4.5, so the two start well apart.
    wall->transform()->SetPosition({5, 0, 0});
    auto* wallCollider = wall->AddComponent<Engine::CircleCollider2D>(0.5f);

    std::vector<std::string> heard;
    auto record = [&](const char* what) {
        // The name and both pointers are copied into the handler, since the outer call has
        // returned by the time a contact arrives. The list is held by reference, so all handlers
        // write to one order of events.
        return [&heard, what, wallCollider, car](const Engine::Collision2D& c,
                                                 Engine::GameObject* own) {
            // Each relay must report the other object's collider together with its own object, not
            // the other way round.
            EXPECT_EQ(c.collider, wallCollider);
            EXPECT_EQ(own, car);
            heard.push_back(what);
        };
    };
    relay2d->Listen(relay2d->_onCollisionEnter, record("enter2d"));
    relay2d->Listen(relay2d->_onCollisionStay, record("stay2d"));
    relay2d->Listen(relay2d->_onCollisionExit, record("exit2d"));
    relay->Listen(relay->_onCollisionEnter, record("enter"));
    relay->Listen(relay->_onCollisionExit, record("exit"));

    Step();
    EXPECT_TRUE(heard.empty());
    // The circle now spans 0.7 to 1.7 and overlaps the box, which ends at 1.
    wall->transform()->SetPosition({1.2f, 0, 0});
    Step();
    // The contact begins in the first of these two steps and becomes a stay in the second. With
    // one step there would be no stay to hear.
    Step();
    wall->transform()->SetPosition({5, 0, 0});
    Step();
    // Within a step the relay that was added first is heard first. The plain relay has no stay
    // handler attached, so only one stay shows up.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter2d", "enter", "stay2d", "exit2d", "exit"}));
}

TEST_F(ContactRelaysTest, TriggersReachTheTriggerRelays) {
    Engine::GameObject* exit = Engine::GameObject::Create("Exit");
    auto* zone = exit->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{1, 1});
    // Only the exit is a trigger; the car stays a solid box. One trigger in the pair is enough for
    // the overlap to arrive as a trigger event.
    zone->SetIsTrigger(true);
    auto* relay2d = exit->AddComponent<MyTrigger2DListener>();
    auto* relay = exit->AddComponent<MyTriggerListener>();
    Engine::GameObject* car = Engine::GameObject::Create("PlayerCar");
    car->transform()->SetPosition({3, 0, 0});
    auto* body = car->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{1, 1});

    std::vector<std::string> heard;
    auto record = [&](const char* what) {
        return [&heard, what, body, exit](Engine::Collider2D* other, Engine::GameObject* own) {
            // Here the other party comes as a bare collider, where the collision relays pass a
            // whole contact.
            EXPECT_EQ(other, body);
            EXPECT_EQ(own, exit);
            heard.push_back(what);
        };
    };
    relay2d->Listen(relay2d->_onTriggerEnter, record("enter2d"));
    relay2d->Listen(relay2d->_onTriggerExit, record("exit2d"));
    relay->Listen(relay->_onTriggerEnter, record("enter"));
    relay->Listen(relay->_onTriggerExit, record("exit"));

    Step();
    // Both boxes are one unit wide, so 3 apart leaves a gap of 2, and 0.5 apart makes them overlap
    // by half.
    car->transform()->SetPosition({0.5f, 0, 0});
    Step();
    car->transform()->SetPosition({3, 0, 0});
    Step();
    // As with collisions, entering and leaving are each told once to both relays, in the order in
    // which the relays were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter2d", "enter", "exit2d", "exit"}));
}

}  // namespace
