// The lot's pooled effects and the view's jolt in the real game: dust when a car sets off and
// stops, sparks and a shake when it runs into another car or the wall, stars when the player's
// car gets out. Screenshots of the effects and of a shaken frame land in the build folder.
#include <cstdlib>
#include <optional>
#include <utility>

#include "parking/LevelScenario.h"
#include "platform/engine/Tween.h"
#include "presentation/Camera/CameraShake.h"
#include "presentation/Effect/EffectManager.h"
#include "presentation/Effect/EffectTags.h"

namespace ParkingTest {
namespace {

using MyManager::GameElement::Camera::Utilities::CameraShake;
using MyManager::GameElement::Effect::EffectManager;
using MyManager::GameElement::Effect::EffectObject;
using MyManager::GameElement::Effect::kCarDustEffect;
using MyManager::GameElement::Effect::kImpactSparksEffect;
using MyManager::GameElement::Effect::kWinBurstEffect;

class CarEffectsScenario : public LevelScenario {
  protected:
    // A shown instance of the effect `tag`, or null.
    static const EffectObject* ShownEffect(const char* tag) {
        const EffectManager* effects = EffectManager::Instance();
        if (effects == nullptr) {
            return nullptr;
        }
        for (const auto& pool : effects->_effectAllocations) {
            if (pool.Tag() != tag) {
                continue;
            }
            for (const auto& instance : pool.EffectObjects()) {
                if (instance->IsActive() && instance->gameObject()->activeInHierarchy()) {
                    return instance.Get();
                }
            }
        }
        return nullptr;
    }
    // A car other than the player's that can go at least two cells one way, and how far: the
    // cells along its axis, negative for left or up.
    std::optional<std::pair<int, int>> CarWithRoom() const {
        for (int i = 1; i < static_cast<int>(map->Map().CarCount()); ++i) {
            const Movement room = map->Map().CalculateMovement(i);
            const bool horizontal =
                map->CarControllers()[static_cast<std::size_t>(i)]->Car().IsHorizontal();
            const int ahead = horizontal ? room.right : room.down;
            const int behind = horizontal ? room.left : room.up;
            if (ahead >= 2) {
                return std::pair{i, ahead};
            }
            if (behind >= 2) {
                return std::pair{i, -behind};
            }
        }
        return std::nullopt;
    }
    // A finger drags the car `cells` along its axis (negative: left or up) and lifts; the slide
    // is left to run.
    void DragAndRelease(int index, int cells) { DragCar(index, cells, 1); }
};

TEST_F(CarEffectsScenario, AFreeStopRaisesDustAndRunningIntoABlockerSparksAndShakes) {
    Boot(10);
    ASSERT_FALSE(map->IsTutLevel());
    const auto car = CarWithRoom();
    ASSERT_TRUE(car.has_value()) << "level 10 has a car with two free cells on one side";
    auto* shake = CameraShake::Instance();
    ASSERT_NE(shake, nullptr);
    const Engine::Transform* camera = shake->transform();
    const Engine::Vector3 rest = camera->localPosition();

    // One cell of the free ones: the car sets off and comes to rest in a dust cloud, unshaken.
    const int way = car->second > 0 ? 1 : -1;
    DragAndRelease(car->first, way);
    EXPECT_NE(ShownEffect(kCarDustEffect), nullptr) << "dust as it sets off";
    const Engine::Transform* sliding =
        map->CarControllers()[static_cast<std::size_t>(car->first)]->transform();
    ASSERT_TRUE(StepUntil([&] { return !Engine::Tween::IsTweening(sliding); }));
    Step(12);
    EXPECT_NE(ShownEffect(kCarDustEffect), nullptr) << "dust where it stopped";
    EXPECT_EQ(ShownEffect(kImpactSparksEffect), nullptr);
    EXPECT_FALSE(shake->IsShaking());
    Screenshot("effects_car_dust.png");

    // The rest of the way: it runs into what stops it.
    Step(60);
    DragAndRelease(car->first, car->second - way);
    ASSERT_TRUE(StepUntil([&] { return shake->IsShaking(); })) << "no jolt on the impact";
    EXPECT_NE(ShownEffect(kImpactSparksEffect), nullptr);
    EXPECT_GT(shake->Trauma(), 0.3f);
    // The frame to show: the one thrown furthest off the rest pose.
    float furthest = 0.0f;
    for (int frame = 0; frame < 120 && shake->IsShaking(); ++frame) {
        const float off = (camera->localPosition() - rest).magnitude();
        if (off > furthest) {
            furthest = off;
            Screenshot("effects_impact_shake.png");
        }
        Step();
    }
    EXPECT_GT(furthest, 0.02f) << "the view moves visibly";
    ASSERT_TRUE(StepUntil([&] { return !shake->IsShaking(); }));
    EXPECT_EQ(camera->localPosition(), rest);
    EXPECT_EQ(camera->localEulerAngles(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(CarEffectsScenario, ThePlayersCarLeavesInABurstOfStars) {
    Boot(1);
    DragAndRelease(0, 5);
    ASSERT_TRUE(StepUntil([] { return ShownEffect(kWinBurstEffect) != nullptr; }));
    Step(8);
    Screenshot("effects_win_burst.png");
    EXPECT_GT(ShownEffect(kWinBurstEffect)->ParticleSystem()->aliveCount(), 0u);
    // Clearing the level hides what is still shown.
    ASSERT_TRUE(StepUntil([] { return Gameplay()->IsEnded(); }));
    Gameplay()->ClearLevel(false);
    EXPECT_EQ(ShownEffect(kWinBurstEffect), nullptr);
}

}  // namespace
}  // namespace ParkingTest
