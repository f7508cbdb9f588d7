// Cost of the lot's pooled effects and the impact shake: handing out an effect from a full
// recycling pool, and a frame with every pool busy (dust, sparks and the win burst in the air)
// while the camera shakes, stepped and drawn through the engine's components.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/PerlinNoise.h"
#include "platform/engine/Runtime.h"
#include "platform/host/SceneRenderer.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/scene2d/Camera.h"
#include "presentation/Camera/CameraShake.h"
#include "presentation/Effect/EffectManager.h"

namespace {

using MyManager::GameElement::Camera::Utilities::CameraShake;
using MyManager::GameElement::Effect::EffectAllocation;
using MyManager::GameElement::Effect::EffectManager;

// Builds a small live scene, a camera with CameraShake and an EffectManager with three pools, and
// times it with Google Benchmark. The constructor steps the runtime until the manager is ready,
// and FillEverything then plays as many effects as the pools may hold and shakes the camera. One
// benchmark only takes objects from a full pool, another steps and draws whole frames, and the
// last times the noise function alone. The effects are played through a static call, so a manager
// must exist before FillEverything runs.
struct BusyLot {
    BusyLot() : runtime(Engine::RuntimeOptions{{}, false, false}) {
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>()->orthographicSize = 8.0f;
        shake = cameraObject->AddComponent<CameraShake>();
        manager = Engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
        for (const char* tag : {"CarDust", "ImpactSparks", "WinBurst"}) {
            EffectAllocation pool;
            pool._tag = tag;
            pool._effectObject_AR = std::string("Effect/") + tag;
            // Matches the 12 rounds in FillEverything, which ask for 36 effects over the three
            // pools. With recycling on, a full pool can still hand one out.
            pool._spawnerMaxCount = 12;
            pool._recycle = true;
            manager->_effectAllocations.push_back(pool);
        }
        // Called by hand once the pools are listed; the loop below then gives initialisation up to
        // 10 frames, a sixth of a second of game time, to finish.
        manager->LateStart();
        for (int frame = 0; frame < 10 && !manager->IsInitialized(); ++frame) {
            runtime.Step(1.0f / 60.0f);
        }
    }
    // Every instance of every pool shown and bursting, and a fresh jolt.
    void FillEverything() {
        for (int i = 0; i < 12; ++i) {
            for (const char* tag : {"CarDust", "ImpactSparks", "WinBurst"}) {
                // i % 4 - 1.5 gives x = -1.5, -0.5, 0.5 and 1.5, so three effects of each tag
                // share a spot.
                EffectManager::PlayEffect_Handle(tag,
                                                 {static_cast<float>(i % 4) - 1.5f, 0.0f, 0.0f},
                                                 Engine::Vector3{1.0f, 0.0f, 0.0f});
            }
        }
        shake->InduceStress(1.0f);
    }

    // Declared first, so the engine is running before the constructor body creates objects in it
    // and is torn down after the other members. The two pointers below are not deleted here.
    Engine::Runtime runtime;
    EffectManager* manager = nullptr;
    CameraShake* shake = nullptr;
};

void BM_TakeFromAFullRecyclingPool(benchmark::State& state) {
    BusyLot lot;
    // Fills the pool outside the timed loop, so the loop measures taking from a full pool and not
    // its first filling.
    lot.FillEverything();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lot.manager->GetEffectObject("ImpactSparks"));
    }
}
BENCHMARK(BM_TakeFromAFullRecyclingPool);

void BM_FrameWithEveryPoolBusyAndTheCameraShaking(benchmark::State& state) {
    BusyLot lot;
    Engine::Render::Bitmap picture(540, 960);
    Engine::Render::CairoCanvas canvas(picture);
    int frame = 0;
    for (auto _ : state) {
        // Refills on frames 0, 30, 60 and so on, every half second of game time, so effects and
        // shake do not die down during a long run. The refill is part of the timed work.
        if (frame++ % 30 == 0) {
            lot.FillEverything();
        }
        lot.runtime.Step(1.0f / 60.0f);
        Engine::SceneRenderer::Render(canvas, 540, 960);
        canvas.Flush();
        benchmark::DoNotOptimize(picture.PixelAt(10, 10));
    }
}
BENCHMARK(BM_FrameWithEveryPoolBusyAndTheCameraShaking)->Unit(benchmark::kMillisecond);

void BM_PerlinNoise(benchmark::State& state) {
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Mathf::PerlinNoise(0.37f, t));
        // Moving t gives each call a new input; at 0.013 a step it crosses a noise cell about
        // every 77 calls.
        t += 0.013f;
    }
}
BENCHMARK(BM_PerlinNoise);

}  // namespace

BENCHMARK_MAIN();
