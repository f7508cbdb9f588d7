/*
 * Covers resource loading with its cache, prefab instantiation and the seeded random source. The
 * resource tests share a fixture that points the static resource root at a temporary folder, fills
 * it with small files and resets the root afterwards. The prefab test brings its own runtime and
 * clears the static registry when done, and the random test reseeds the shared source to replay a
 * sequence.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "TempFolder.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"

namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Resources::SetRoot(folder_.path);
        Write("Gameplay/Lotrix/Levels/Level (3).json", R"({"moves": [1, 2]})");
        Write("Gameplay/Lotrix/Levels/Broken.json", "{oops");
        Write("Texts/Credits.txt", "made here");
        // This file lies inside the root, so the test can tell a path refused for its form from
        // one whose file is absent.
        Write("outside.json", "{}");
    }
    // The root is static and would otherwise go on pointing at this test's folder in the tests
    // that follow.
    void TearDown() override { Engine::Resources::SetRoot({}); }
    void Write(const std::string& relative, const std::string& text) {
        // The writer returns an error on failure, so an empty result means success. A failed
        // ASSERT leaves this helper but does not stop SetUp.
        ASSERT_FALSE(Engine::WriteFileAtomically(folder_.path / relative, text));
    }
    EngineTest::TempFolder folder_;
};

TEST_F(ResourcesTest, PathsWithoutExtensionFindTheirFileAndMissingOnesGiveNothing) {
    auto level = Engine::Resources::LoadJson("Gameplay/Lotrix/Levels/Level (3)");
    ASSERT_TRUE(level);
    EXPECT_EQ((*level)["moves"].size(), 2u);
    EXPECT_TRUE(Engine::Resources::LoadJson("Gameplay/Lotrix/Levels/Level (3).json"));
    EXPECT_EQ(*Engine::Resources::LoadText("Texts/Credits"), "made here");

    EngineTest::LogCapture log;
    EXPECT_FALSE(Engine::Resources::LoadJson("Gameplay/Lotrix/Levels/Level (4)"));
    // A file that exists but does not parse gives the same empty result as a missing one, and the
    // logged error tells the two apart.
    EXPECT_FALSE(Engine::Resources::LoadJson("Gameplay/Lotrix/Levels/Broken"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "not valid JSON"));
    // The path resolves to outside.json within the root, so the file is there; the ".." step
    // itself is refused. The next check does the same for an absolute path to that file.
    EXPECT_FALSE(Engine::Resources::LoadJson("Gameplay/../outside"));
    EXPECT_FALSE(Engine::Resources::LoadJson((folder_.path / "outside").string()));
    EXPECT_FALSE(Engine::Resources::LoadText(""));
}

TEST_F(ResourcesTest, CacheSharesLoadsAndReleasesOnlyWhatNobodyHolds) {
    auto held = Engine::Resources::LoadJson("Gameplay/Lotrix/Levels/Level (3)");
    // Compares the handles, not the parsed contents: a second load must share the object of the
    // first.
    EXPECT_EQ(Engine::Resources::LoadJson("Gameplay/Lotrix/Levels/Level (3)"), held);
    Engine::Resources::LoadText("Texts/Credits");  // dropped at once by the caller
    int hookCalls = 0;
    Engine::Subscription hook =
        Engine::Resources::unloadingUnusedAssets().Subscribe([&] { ++hookCalls; });
    // The cache keeps the credits text although the caller dropped it, so it counts two entries
    // until an unload. That unload frees the text and leaves the level, which is still held.
    EXPECT_EQ(Engine::Resources::cachedCount(), 2u);
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Engine::Resources::cachedCount(), 1u);
    EXPECT_EQ(hookCalls, 1);
    held.reset();
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssets(), 1u);
}

class Wheel : public Engine::Component {
  public:
    // Starts at -1 so that an Awake that did not run looks different from one that saw no
    // children, which would give 0.
    int spokesSeenAtAwake = -1;

  protected:
    void Awake() override { spokesSeenAtAwake = transform()->childCount(); }
};

TEST(PrefabTest, EachCopyIsBuiltWholeUnderItsParentBeforeItWakes) {
    Engine::Runtime runtime;
    Engine::Prefab::Register("Wheel_Prf", [](Engine::Transform* parent) {
        Engine::GameObject* root = Engine::GameObject::Create("Wheel", parent);
        // The component is added before any spoke exists. Waking it right here would record 0
        // children; the 3 expected below shows that Awake waits until the builder has finished.
        root->AddComponent<Wheel>();
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject::Create("Spoke", root->transform());
        }
        return root;
    });
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    const Engine::Prefab prefab = Engine::Prefab::Find("Wheel_Prf");
    Wheel* first = prefab.Instantiate<Wheel>(holder->transform());
    // The unqualified call is found through the namespace of its prefab argument.
    Wheel* second = Instantiate<Wheel>(prefab, holder->transform());  // as game code writes it
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->spokesSeenAtAwake, 3);
    // Counts direct children: the two wheels, not their six spokes.
    EXPECT_EQ(holder->transform()->childCount(), 2);

    EngineTest::LogCapture log;
    // An unknown name yields an invalid prefab that can still be asked to instantiate and then
    // returns null. The log capture keeps its messages off the console.
    EXPECT_FALSE(Engine::Prefab::Find("Missing_Prf").valid());
    EXPECT_EQ(Engine::Prefab::Find("Missing_Prf").Instantiate(), nullptr);
    Engine::Prefab::ClearRegistry();
}

TEST(RandomTest, SeededSourceRepeatsAndStaysInRange) {
    Engine::Random::InitState(1234);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Engine::Random::Range(0, 6));
    }
    Engine::Random::InitState(1234);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Engine::Random::Range(0, 6), first[static_cast<size_t>(i)]);
    }
    bool sawLow = false;
    bool sawHigh = false;
    // Five values are possible, -2 to 2, so 2000 rolls missing either end by chance is practically
    // impossible.
    for (int i = 0; i < 2000; ++i) {
        const int roll = Engine::Random::Range(-2, 3);
        ASSERT_GE(roll, -2);
        ASSERT_LT(roll, 3);  // the upper bound of the int range never comes out
        sawLow |= roll == -2;
        sawHigh |= roll == 2;
        const float f = Engine::Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        // Unlike the int range, the float range may return its upper bound.
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
    EXPECT_EQ(Engine::Random::Range(5, 1), 5);
}

}  // namespace
