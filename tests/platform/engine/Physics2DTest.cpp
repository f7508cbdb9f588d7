/*
 * Runs the static 2D physics queries and the contact callbacks against a live runtime. The fixture
 * puts each collider on its own game object, with position and layer set before the shape is
 * added. Queries see moves, turns and disabling at once, with no frame stepped in between, while
 * contacts are reported as the runtime steps. A probe component placed beside a collider turns its
 * callbacks into strings naming the other side, so a test can compare whole sequences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/Collision2D.h"
#include "platform/engine/Physics2D.h"

namespace {

using EngineTest::kFrame;
using ::testing::ElementsAre;

class Physics2DTest : public ::testing::Test {
  protected:
    // Trailing arguments go on to the shape's constructor through AddComponent: the size for a
    // box, the radius for a circle. The returned pointer is not the caller's to delete; a collider
    // goes away through Object::Destroy.
    template <class Shape, class... Args>
    Shape* Make(const std::string& name, Engine::Vector3 at, int layer, Args&&... args) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(layer);
        return go->AddComponent<Shape>(std::forward<Args>(args)...);
    }
    // GoogleTest builds a new fixture for each test, so every test starts with its own runtime
    // before Make creates its first object.
    Engine::Runtime runtime_;
};

TEST_F(Physics2DTest, RaysFindTheNearestColliderOnTheMaskedLayers) {
    // A horizontal car of two cells, and a vertical one made by turning the same shape.
    auto* near = Make<Engine::BoxCollider2D>("Near", {3, 0, 0}, 8, Engine::Vector2{2, 1});
    // Turned by 90 degrees, the 2 by 1 box at x = 6 covers x 5.5 to 6.5 and y -1 to 1.
    auto* turned = Make<Engine::BoxCollider2D>("Turned", {6, 0, 0}, 9, Engine::Vector2{2, 1});
    turned->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* wheel = Make<Engine::CircleCollider2D>("Wheel", {0, 5, 0}, 8, 1.0f);

    // With no mask given, the ray along y = 0 crosses both boxes and must pick the closer one.
    // Near's left edge is at 3 - 2/2 = 2, and the normal there points back towards the ray's
    // start.
    Engine::RaycastHit2D hit = Engine::Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);
    EXPECT_EQ(hit.normal, (Engine::Vector2{-1, 0}));

    // The mask has one bit per layer. Bit 9 alone leaves out Near on layer 8, although it stands
    // in front.
    hit = Engine::Physics2D::Raycast({0, 0}, {1, 0}, 100.0f, 1 << 9);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, turned);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);  // turned upright it is one cell wide
    // At x = 6 the turned box ends at y = 1, so a ray starting at 1.2 passes above it and one
    // starting at 0.9 begins inside. Unturned, the box would end at y = 0.5 and both would miss.
    EXPECT_FALSE(Engine::Physics2D::Raycast({6, 1.2f}, {1, 0}, 100.0f, 1 << 9));
    EXPECT_TRUE(Engine::Physics2D::Raycast({6, 0.9f}, {1, 0}, 100.0f, 1 << 9));

    // The direction has length 3, yet the distance is in world units: the wheel's lower edge is at
    // 5 - 1 = 4. Measured in multiples of the direction it would be 4/3.
    hit = Engine::Physics2D::Raycast({0, 0}, {0, 3});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wheel);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);

    EXPECT_FALSE(Engine::Physics2D::Raycast({0, 0}, {1, 0}, 1.5f));  // too short
    EXPECT_EQ(Engine::Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);

    // Starting inside hits at once; disabled colliders are not there.
    hit = Engine::Physics2D::Raycast({3, 0}, {1, 0});
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.distance, 0.0f);
    near->SetEnabled(false);
    EXPECT_EQ(Engine::Physics2D::Raycast({0, 0}, {1, 0}).collider, turned);

    EXPECT_EQ(Engine::Physics2D::OverlapPoint({6, 0.9f}), turned);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({6, 0.9f}, 1 << 8), nullptr);
    // The point is 0.5 off the wheel's centre on both axes, about 0.71 away and so within the
    // radius of 1.
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0.5f, 5.5f}), wheel);
    // The point is the centre of Near, which was disabled above, so point queries skip disabled
    // colliders as rays do.
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({3, 0}), nullptr);
}

// Records the contact callbacks its object hears.
class ContactProbe : public Engine::Component {
  public:
    std::vector<std::string> heard;

  protected:
    void OnTriggerEnter2D(Engine::Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Engine::Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Engine::Collider2D* other) override { Note("TriggerExit", other); }
    // Solid contacts are noted on enter and exit but not while they last, so a lasting solid
    // contact adds no line here.
    void OnCollisionEnter2D(const Engine::Collision2D& c) override { Note("Enter", c.collider); }
    void OnCollisionExit2D(const Engine::Collision2D& c) override { Note("Exit", c.collider); }

  private:
    void Note(const std::string& what, Engine::Collider2D* other) {
        heard.push_back(what + " " + other->name());
    }
};

// Exit covers x -0.5 to 0.5. The car is 2 wide: at x = 5 it is clear, at x = 1 it covers 0 to 2
// and overlaps, at x = 1.5 it starts at 0.5 and just touches. The five steps thus give nothing,
// enter, stay, exit, nothing.
TEST_F(Physics2DTest, ContactsEnterStayAndExitOncePerFrame) {
    auto* exit = Make<Engine::BoxCollider2D>("Exit", {0, 0, 0}, 0, Engine::Vector2{1, 1});
    exit->SetIsTrigger(true);
    auto* car = Make<Engine::BoxCollider2D>("Car", {5, 0, 0}, 0, Engine::Vector2{2, 1});
    // Both sides get a probe because each object hears about the other, and one trigger among the
    // two is enough to make it a trigger contact for both.
    auto* carProbe = car->gameObject()->AddComponent<ContactProbe>();
    auto* exitProbe = exit->gameObject()->AddComponent<ContactProbe>();

    runtime_.Step(kFrame);
    car->transform()->SetPosition({1, 0, 0});
    runtime_.Step(kFrame);
    runtime_.Step(kFrame);
    car->transform()->SetPosition({1.5f, 0, 0});  // edges touch: no longer inside
    runtime_.Step(kFrame);
    runtime_.Step(kFrame);
    EXPECT_THAT(carProbe->heard,
                ElementsAre("TriggerEnter Exit", "TriggerStay Exit", "TriggerExit Exit"));
    EXPECT_THAT(exitProbe->heard,
                ElementsAre("TriggerEnter Car", "TriggerStay Car", "TriggerExit Car"));

    // Two solid colliders collide; disabling one ends the contact with an exit.
    exit->SetIsTrigger(false);
    carProbe->heard.clear();
    car->transform()->SetPosition({0.5f, 0, 0});
    runtime_.Step(kFrame);
    exit->SetEnabled(false);
    runtime_.Step(kFrame);
    EXPECT_THAT(carProbe->heard, ElementsAre("Enter Exit", "Exit Exit"));

    // Ignored layer pairs report nothing.
    carProbe->heard.clear();
    // The car still stands at x = 0.5, overlapping Exit, so the ignored layer pair is all that
    // keeps this step silent.
    exit->SetEnabled(true);
    exit->gameObject()->SetLayer(3);
    Engine::Physics2D::IgnoreLayerCollision(0, 3);
    runtime_.Step(kFrame);
    EXPECT_TRUE(carProbe->heard.empty());
    // Asked with the layers swapped: the pair has no order.
    EXPECT_TRUE(Engine::Physics2D::GetIgnoreLayerCollision(3, 0));
}

TEST_F(Physics2DTest, DestroyedColliderLeavesTheWorld) {
    auto* a = Make<Engine::CircleCollider2D>("A", {0, 0, 0}, 0, 1.0f);
    // B overlaps A and listens for contacts, so a contact is open at the moment A is destroyed.
    Make<Engine::CircleCollider2D>("B", {1, 0, 0}, 0, 1.0f)
        ->gameObject()
        ->AddComponent<ContactProbe>();
    runtime_.Step(kFrame);
    Engine::Object::Destroy(a->gameObject());
    runtime_.Step(kFrame);
    runtime_.Step(kFrame);
    EXPECT_EQ(Engine::Physics2D::colliderCount(), 1u);
    // The point is inside A's old circle but 1.5 from B's centre, so a hit could come only from
    // the destroyed collider.
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({-0.5f, 0}), nullptr);
}

}  // namespace
