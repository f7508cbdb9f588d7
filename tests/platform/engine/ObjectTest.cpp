/*
 * Covers the object tree: world and local placement, parents and siblings, lookups by path or
 * component type, and the need for one live Runtime. GameObjects are created through static calls
 * that register with the current runtime, which is why the fixture owns one and the last test,
 * which needs a start without any, does not use the fixture. Transforms hold the hierarchy, so the
 * lookups and the active state of children follow their parent links.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Probe.h"
#include "platform/engine/Engine.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class Marker : public Engine::Component {};
// Derived from Marker so that the tests can look it up through its base class as well as by its
// own type.
class SpecialMarker : public Marker {};

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    // Turning and scaling leave small float errors, so each axis may differ by less than 1e-4. A
    // failure prints both vectors.
    if (std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f &&
        std::fabs(a.z - b.z) < 1e-4f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

class ObjectTest : public ::testing::Test {
  protected:
    Engine::Runtime runtime_;
};

TEST_F(ObjectTest, WorldAndLocalFollowParentMoveTurnAndScale) {
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetPosition({10, 5, 0});
    board->transform()->SetLocalEulerAngles({0, 0, 90});
    board->transform()->SetLocalScale({2, 2, 1});
    GameObject* car = GameObject::Create("Car", board->transform());
    car->transform()->SetLocalPosition({1, 0, -1});

    // (1, 0) scaled by 2 and turned a quarter anticlockwise lands 2 above the board.
    EXPECT_TRUE(Near(car->transform()->position(), {10, 7, -1}));
    EXPECT_TRUE(Near(board->transform()->InverseTransformPoint({10, 7, -1}), {1, 0, -1}));
    EXPECT_FLOAT_EQ(car->transform()->eulerAngles().z, 90.0f);
    EXPECT_TRUE(Near(car->transform()->lossyScale(), {2, 2, 1}));

    // The world offset from the board is (-2, 0). Turned back a quarter it is (0, 2), and divided
    // by the scale of 2 it gives the local (0, 1).
    car->transform()->SetPosition({8, 5, 0});
    EXPECT_TRUE(Near(car->transform()->localPosition(), {0, 1, 0}));

    // Re-parenting keeps the world placement by default, or the local one when asked.
    car->transform()->SetParent(nullptr);
    EXPECT_TRUE(Near(car->transform()->position(), {8, 5, 0}));
    EXPECT_TRUE(Near(car->transform()->localScale(), {2, 2, 1}));
    EXPECT_FLOAT_EQ(car->transform()->localEulerAngles().z, 90.0f);
    // Passing false keeps the local numbers and lets the car move: local (8, 5) is scaled to (16,
    // 10), turned to (-10, 16) and lands at world (0, 21).
    car->transform()->SetParent(board->transform(), false);
    EXPECT_TRUE(Near(car->transform()->localPosition(), {8, 5, 0}));
}

TEST_F(ObjectTest, ParentCannotGoUnderItsOwnChild) {
    EngineTest::LogCapture log;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    // Accepting this would close a loop in which a walk up the parents never reaches a root. The
    // call is logged and leaves both links as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SetParent refused"));
}

TEST_F(ObjectTest, FindsObjectsAndComponentsByPathTypeAndHierarchy) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    auto* special = button->AddComponent<SpecialMarker>();
    auto* plain = canvas->AddComponent<Marker>();

    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    // A bare name also matches an object deep in the tree, not only a root.
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("Panel/Button"), button->transform());

    EXPECT_EQ(button->GetComponent<Marker>(), special);  // found through its base class
    EXPECT_EQ(button->GetComponentInParent<Marker>(), special);
    // The search upwards starts at the object itself, so the button above finds its own marker,
    // while the panel has none and goes on to the canvas.
    EXPECT_EQ(panel->GetComponentInParent<Marker>(), plain);
    // The canvas counts too: its own marker plus the one on the button make two.
    EXPECT_EQ(canvas->GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(panel->GetComponentInChildren<SpecialMarker>(), special);
    EXPECT_EQ(special->transform(), button->transform());
    EXPECT_EQ(special->TypeName(), "(anonymous namespace)::SpecialMarker");

    // Inactive objects are skipped unless asked for.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(canvas->GetComponentInChildren<SpecialMarker>(), nullptr);
    EXPECT_EQ(canvas->GetComponentInChildren<SpecialMarker>(true), special);
    // Find on a transform ignores the active state, unlike GameObject::Find, which skips the
    // button because its parent is inactive.
    EXPECT_EQ(canvas->transform()->Find("Panel/Button"), button->transform());

    // Each level is indented by two spaces. Only the panel is marked inactive, since the button's
    // own flag is still on.
    EXPECT_EQ(runtime_.DumpHierarchy(),
              "Canvas [(anonymous namespace)::Marker]\n"
              "  Panel (inactive)\n"
              "    Button [(anonymous namespace)::SpecialMarker]\n");
}

// The interface toolkit gives its objects a transform of its own kind.
class PanelTransform : public Engine::Transform {
  public:
    float width = 100.0f;
};

TEST_F(ObjectTest, ObjectsCanCarryADerivedTransform) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create<PanelTransform>("Panel", canvas->transform());
    auto* rect = panel->GetComponent<PanelTransform>();
    ASSERT_NE(rect, nullptr);
    // The derived transform takes the place of the usual one; the object does not carry two.
    EXPECT_EQ(rect, panel->transform());
    EXPECT_EQ(panel->transform()->parent(), canvas->transform());
    EXPECT_EQ(canvas->GetComponent<PanelTransform>(), nullptr);
}

TEST_F(ObjectTest, SiblingOrderCanBeChanged) {
    GameObject* parent = GameObject::Create("Stack");
    GameObject* a = GameObject::Create("A", parent->transform());
    GameObject* b = GameObject::Create("B", parent->transform());
    // A moves from index 0 to 1 and B slides down to 0; no other links change.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), a->transform());
}

TEST(ObjectWithoutRuntimeTest, OnlyOneRuntimeAtATimeAndObjectsNeedOne) {
    EXPECT_THROW(GameObject::Create("Orphan"), std::logic_error);
    Engine::Runtime first;
    // The failed constructor must not disturb the runtime already alive, which stays the current
    // one.
    EXPECT_THROW(Engine::Runtime second, std::logic_error);
    EXPECT_EQ(Engine::Runtime::Current(), &first);
}

}  // namespace
