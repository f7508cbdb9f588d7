// The effect pools: handing out, growing and recycling instances, hiding them on time, the
// templates' loading and the HD-only rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/AddressLoader.h"
#include "presentation/Effect/EffectManager.h"
#include "presentation/Effect/EffectTemplate.h"

namespace {

using MyManager::GameElement::Effect::EffectAllocation;
using MyManager::GameElement::Effect::EffectManager;
using MyManager::GameElement::Effect::EffectObject;
using MyManager::GameElement::Effect::EffectTemplate;

constexpr float kFrame = 1.0f / 60.0f;

// A template made in the test: an effect with no particles that shows for `seconds`.
Engine::Prefab PlainEffect(const std::string& tag, float seconds = 1.0f) {
    // Tag and time are captured by value because the prefab builds its instances long after this
    // function has returned.
    return Engine::Prefab(tag, [tag, seconds](Engine::Transform* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(tag, parent);
        object->AddComponent<EffectObject>()->_deactiveTime = seconds;
        return object;
    });
}

// The template is set directly, so these pools need no load by address. With a preset of 0 the
// pool starts empty and grows on demand up to its maximum.
EffectAllocation PoolOf(const std::string& tag, int max, bool recycle, int preset = 0) {
    EffectAllocation pool;
    pool._tag = tag;
    pool._spawnerMaxCount = max;
    pool._presetSpawnerCount = preset;
    pool._recycle = recycle;
    pool._effectObject_Prf = PlainEffect(tag);
    return pool;
}

class EffectPoolTest : public ::testing::Test {
  protected:
    EffectPoolTest() {
        // The loader's state is static, so it is reset before and after each test. A failure
        // scripted by one test would otherwise reach the next.
        Sdk::AddressLoader::Reset();
        runtime.emplace(Engine::RuntimeOptions{folder.path, false, false});
        // This quiets the console only; the subscription below still receives every message.
        Engine::Debug::SetConsoleEnabled(false);
        log = Engine::Debug::messageReceived().Subscribe(
            [this](const Engine::LogEntry& e) { messages.push_back(e.message); });
    }
    ~EffectPoolTest() override {
        // The subscription ends before the runtime does, so nothing logged during shutdown reaches
        // a handler that writes into this fixture.
        log = {};
        runtime.reset();
        Engine::Debug::SetConsoleEnabled(true);
        Sdk::AddressLoader::Reset();
    }

    // A started manager with these pools; the game manager is there for its debug switch.
    EffectManager* StartManager(std::vector<EffectAllocation> pools, bool debug = true) {
        Engine::GameObject* root = Engine::GameObject::Create("GameManager");
        // The switch is set before the effect manager starts, because problems met while the pools
        // come up are reported only when it is on.
        root->AddComponent<MyManager::GameManager>()->_isEnable_Debug = debug;
        auto* manager = Engine::GameObject::Create("EffectManager", root->transform())
                            ->AddComponent<EffectManager>();
        // The pools have to be in place before LateStart, which begins to load them.
        manager->_effectAllocations = std::move(pools);
        manager->LateStart();
        // Loading can take several frames. The wait ends after ten, and the manager is returned
        // even if it is not ready, so callers check IsInitialized themselves.
        for (int frame = 0; frame < 10 && !manager->IsInitialized(); ++frame) {
            Step();
        }
        return manager;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(kFrame);
        }
    }
    bool Logged(const std::string& text) const {
        for (const std::string& message : messages) {
            if (message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Takes an instance and shows it, as game code does.
    static EffectObject* TakeAndShow(EffectManager* manager, const std::string& tag) {
        // Asking for an instance does not make it busy; showing it does. A pool that has nothing
        // to give returns null, which is passed on.
        EffectObject* effect = manager->GetEffectObject(tag);
        if (effect != nullptr) {
            effect->ActiveEffect();
        }
        return effect;
    }

    EngineTest::TempFolder folder;
    std::optional<Engine::Runtime> runtime;
    Engine::Subscription log;
    std::vector<std::string> messages;
};

TEST_F(EffectPoolTest, AFullPoolOfBusyEffectsGivesNoneUnlessItRecyclesInTurn) {
    // The two pools differ only in the recycle flag, so any difference in behaviour comes from it.
    EffectManager* manager = StartManager({PoolOf("Still", 20, false), PoolOf("Reused", 20, true)});
    ASSERT_TRUE(manager->IsInitialized());
    for (const char* tag : {"Still", "Reused"}) {
        SCOPED_TRACE(tag);
        std::vector<EffectObject*> made;
        for (int i = 0; i < 20; ++i) {
            // Each instance has to be shown, or the next request would hand out the same one
            // again.
            made.push_back(TakeAndShow(manager, tag));
            ASSERT_NE(made.back(), nullptr);
        }
        // Twenty different instances, all busy.
        for (int i = 1; i < 20; ++i) {
            EXPECT_NE(made[static_cast<std::size_t>(i)], made[0]);
        }
        if (std::string(tag) == "Still") {
            // All twenty are busy, the pool is at its maximum and may not recycle, so the caller
            // gets null and has to cope with it.
            EXPECT_EQ(manager->GetEffectObject(tag), nullptr);
            continue;
        }
        // Recycling starts at the oldest instance and moves on by one with each request, so the
        // same effect is not cut short twice in a row.
        for (std::size_t turn : {0u, 1u, 2u}) {
            EXPECT_EQ(manager->GetEffectObject(tag), made[turn]);
        }
    }
}

TEST_F(EffectPoolTest, AHiddenInstanceIsHandedOutBeforeANewOneIsMade) {
    // Two instances are made in advance out of at most five, so the pool can be seen to reuse
    // before it grows.
    EffectManager* manager = StartManager({PoolOf("Puff", 5, false, 2)});
    // A reference to the manager's own pool, so the counts read further down show its growth.
    const EffectAllocation& pool = manager->_effectAllocations[0];
    ASSERT_EQ(pool.EffectObjects().size(), 2u);
    ASSERT_NE(pool.Parent(), nullptr);
    EXPECT_EQ(pool.Parent()->name(), "Puff Parent");
    EXPECT_EQ(pool.Parent()->parent(), manager->transform());
    for (const auto& instance : pool.EffectObjects()) {
        EXPECT_FALSE(instance->gameObject()->activeSelf());
    }
    EffectObject* first = manager->GetEffectObject("Puff");
    EXPECT_EQ(manager->GetEffectObject("Puff"), first) << "handed out but not shown: still free";
    first->ActiveEffect();
    EffectObject* second = TakeAndShow(manager, "Puff");
    EffectObject* third = TakeAndShow(manager, "Puff");
    // The first two requests used up the preset pair, and only the third had to make an instance.
    EXPECT_EQ(pool.EffectObjects().size(), 3u);
    second->DeactiveEffect();
    // Once hidden, the second instance is free again and is preferred to making a fourth.
    EXPECT_EQ(manager->GetEffectObject("Puff"), second);
    EXPECT_NE(third, second);
    // The hash of a tag leads to the same pool as the tag itself.
    EXPECT_EQ(manager->GetEffectObject(EffectManager::HashOf("Puff")), second);
}

TEST_F(EffectPoolTest, AnEffectHidesItselfAfterItsTimeAndFollowsItsNodeMeanwhile) {
    EffectManager* manager = StartManager({PoolOf("Glow", 4, false)});
    Engine::GameObject* car = Engine::GameObject::Create("Car");
    car->transform()->SetPosition({2.0f, -1.0f, 0.0f});
    car->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    EffectObject* effect = manager->GetEffectObject("Glow");
    // With the second argument set, the effect goes on following the node after this call and does
    // not just copy its pose once.
    effect->Setup(car->transform(), true);
    effect->ActiveEffect();
    // The node moves after the effect is shown, so the new position can only have come from
    // following it.
    car->transform()->SetPosition({3.0f, 4.0f, 0.0f});
    Step(30);
    EXPECT_EQ(effect->transform()->localPosition(), (Engine::Vector3{3.0f, 4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(effect->transform()->localEulerAngles().z, 90.0f);
    // That makes 58 frames, just short of the 60 in one second, so the effect must still be
    // showing.
    Step(28);
    EXPECT_TRUE(effect->IsActive());
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    // At 61 frames the second is over, with one frame to spare for rounding.
    Step(3);  // one second of frames has gone by
    EXPECT_FALSE(effect->IsActive());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_FALSE(effect->IsFollowing());
    // The countdown is set back to the full time on hiding, so the next showing does not begin
    // with what was left of this one.
    EXPECT_FLOAT_EQ(effect->DeactiveTime_Cd(), 1.0f);

    // Shown again, it has its whole second ahead, and hiding them all hides it at once.
    effect->ActiveEffect();
    // Only half the time has passed, so it is the call below that hides the effect and not its own
    // countdown.
    Step(30);
    EXPECT_TRUE(effect->IsActive());
    manager->DeactiveAllEffects();
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

TEST_F(EffectPoolTest, BrokenPoolsAreReportedAndTheManagerStillComesUp) {
    // Makes the load of this one address fail, to stand beside a pool that has no address and one
    // that has no tag.
    Sdk::AddressLoader::ScriptFailure("Effect/Missing");
    EffectAllocation noTag = PoolOf("", 5, false);
    EffectAllocation noAddress;
    noAddress._tag = "NoAddress";
    EffectAllocation failing;
    failing._tag = "Failing";
    failing._effectObject_AR = "Effect/Missing";
    EffectAllocation later = PoolOf("Later", 5, false);
    later._preInit = false;
    EffectManager* manager =
        StartManager({noTag, noAddress, failing, PoolOf("Fine", 5, false), later});
    ASSERT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(Logged("Effect Loading"));
    EXPECT_TRUE(Logged("Effect Loaded"));
    // A pool without a tag cannot be named, so the message gives its index in the list instead.
    EXPECT_TRUE(Logged("string.IsNullOrEmpty(_tag): 0"));
    EXPECT_TRUE(Logged("_effectObject_Prf == null: NoAddress"));
    EXPECT_TRUE(Logged("_effectObject_Prf == null: Failing"));
    EXPECT_EQ(manager->GetEffectObject("Failing"), nullptr);
    EXPECT_EQ(manager->GetEffectObject("Unknown"), nullptr);
    EXPECT_TRUE(Logged("effectAllocation == null: Unknown"));
    EXPECT_NE(manager->GetEffectObject("Fine"), nullptr);
    // A pool with _preInit off still has an instance to give when it is asked for one.
    EXPECT_NE(manager->GetEffectObject("Later"), nullptr);
}

TEST_F(EffectPoolTest, WithoutTheDebugSwitchBrokenPoolsStayQuiet) {
    EffectAllocation noAddress;
    noAddress._tag = "NoAddress";
    EffectManager* manager = StartManager({noAddress}, false);
    // The switch governs the messages alone: the manager still comes up and an unknown tag still
    // gives null.
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->GetEffectObject("Unknown"), nullptr);
    EXPECT_FALSE(Logged("_effectObject_Prf == null"));
    EXPECT_FALSE(Logged("effectAllocation == null"));
}

TEST_F(EffectPoolTest, AnInactiveManagerSaysSoAndDoesNotHoldUpTheStart) {
    Engine::GameObject* object = Engine::GameObject::Create("EffectManager");
    auto* manager = object->AddComponent<EffectManager>();
    manager->_effectAllocations = {PoolOf("Puff", 5, false)};
    // The object is switched off before LateStart, so the manager has to answer the start while
    // inactive.
    object->SetActive(false);
    manager->LateStart();
    // No frame has been stepped, so the flag must be set within LateStart itself. Whoever waits
    // for it would otherwise wait without end.
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(Logged("no effects are loaded"));
}

TEST_F(EffectPoolTest, TheShippedTemplatesLoadWithTheirParticles) {
    std::vector<EffectAllocation> pools;
    for (const char* tag : {"CarDust", "ImpactSparks", "WinBurst"}) {
        EffectAllocation pool;
        pool._tag = tag;
        pool._effectObject_AR = std::string("Effect/") + tag;
        // One instance is made in advance, so its components can be examined without asking for an
        // effect first.
        pool._presetSpawnerCount = 1;
        pools.push_back(pool);
    }
    EffectManager* manager = StartManager(pools);
    ASSERT_TRUE(manager->IsInitialized());
    for (const EffectAllocation& pool : manager->_effectAllocations) {
        SCOPED_TRACE(pool.Tag());
        ASSERT_EQ(pool.EffectObjects().size(), 1u);
        EXPECT_NE(pool.EffectObjects()[0]->ParticleSystem(), nullptr);
    }
    EXPECT_TRUE(manager->_effectAllocations[0].EffectObjects()[0]->_isOnlyHDQuality);
    EXPECT_FALSE(Logged("_effectObject_Prf == null"));

    // The static call needs no pointer to the manager. It places the effect and turns it to the
    // given direction, so straight up becomes a roll of 90 degrees.
    EffectObject* sparks = EffectManager::PlayEffect_Handle("ImpactSparks", {1.0f, 2.0f, 0.0f},
                                                            Engine::Vector3{0.0f, 1.0f, 0.0f});
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->IsActive());
    // Particles are there at once, before any frame has been stepped.
    EXPECT_GT(sparks->ParticleSystem()->aliveCount(), 0u);
    EXPECT_FLOAT_EQ(sparks->transform()->localEulerAngles().z, 90.0f);
    sparks->DeactiveEffect();
    EXPECT_EQ(sparks->ParticleSystem()->aliveCount(), 0u) << "a hidden effect keeps no particles";
}

TEST_F(EffectPoolTest, ATemplateWithABadFieldSaysWhichAndWhy) {
    struct Case {
        const char* json;
        const char* field;
    };
    // All rows are well-formed JSON with a wrong kind of value, a value out of range or an unknown
    // name. The speed row is a range whose low end lies above its high end.
    const Case cases[] = {
        {R"([1, 2])", "JSON object"},
        {R"({"deactiveTime": -1})", "deactiveTime"},
        {R"({"isOnlyHDQuality": "yes"})", "isOnlyHDQuality"},
        {R"({"particles": {"count": 0}})", "particles: count"},
        {R"({"particles": {"shape": "Cube"}})", "particles: shape"},
        {R"({"particles": {"speed": [5, 1]}})", "particles: speed"},
        {R"({"particles": {"colors": ["red"]}})", "particles: colors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string parseError;
        const auto json = Engine::Json::Parse(c.json, parseError);
        // This makes sure that the text itself parses, so the refusal below comes from checking
        // the fields.
        ASSERT_TRUE(json.has_value()) << parseError;
        std::string error;
        EXPECT_FALSE(EffectTemplate::FromJson(*json, error).has_value());
        // The error has to name the field, with its section where there is one, so that whoever
        // edits a template can find it.
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    std::string error;
    // A single number is accepted for the speed as well as a range, and the colour has a fourth
    // pair of digits for its opacity.
    const auto json = Engine::Json::Parse(
        R"({"deactiveTime": 0.5, "particles": {"count": 3, "shape": "Star", "direction": 90,
            "speed": 100, "colors": ["#FF000080"]}})",
        error);
    const auto effect = EffectTemplate::FromJson(*json, error);
    ASSERT_TRUE(effect.has_value()) << error;
    ASSERT_TRUE(effect->particles.has_value());
    EXPECT_EQ(effect->particles->count, 3);
    // Screen y grows downwards, so the 90 degrees of the template turn into minus half of pi.
    EXPECT_NEAR(effect->particles->direction, -1.5707963, 1e-6) << "anticlockwise is up on screen";
    // The last pair, hexadecimal 80, is 128 out of 255.
    EXPECT_NEAR(effect->particles->colors[0].a, 128.0 / 255.0, 1e-9);
    EXPECT_FLOAT_EQ(effect->deactiveTime, 0.5f);
}

}  // namespace
