// Frame cost of the interface effects at their busiest: the four fireworks of a win in the air
// at once (300 confetti strips and stars, all on screen) with a trail of pointer sparkles, stepped
// and drawn through the engine's components, at the two phone sizes the game targets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/host/SceneRenderer.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIParticleSystem.h"
#include "platform/ui/WidgetFactory.h"

namespace {

using namespace Engine;

struct EffectScene {
    EffectScene() : runtime(RuntimeOptions{{}, false, false}) {
        UI::Canvas* canvas = UI::WidgetFactory::CreateCanvas("EffectCanvas", 200);
        const std::vector<Render::Color> colours = {{1.0, 0.36, 0.42, 1.0},
                                                    {1.0, 0.8, 0.2, 1.0},
                                                    {0.3, 0.8, 0.45, 1.0},
                                                    {0.3, 0.62, 1.0, 1.0}};
        const float xs[] = {-470, 470, 0, 0};
        for (int i = 0; i < 4; ++i) {
            UI::RectTransform* at =
                UI::WidgetFactory::CreateRect(canvas->transform(), "Firework" + std::to_string(i));
            at->anchoredPosition = {xs[i], -900};
            auto* burst = at->gameObject()->AddComponent<UI::UIParticleSystem>(i + 1);
            burst->burst.count = i == 3 ? 90 : 70;
            burst->burst.shape =
                i == 2 ? Render::ParticleShape::Star : Render::ParticleShape::Confetti;
            burst->burst.direction = -1.5707963267948966 + (i == 0 ? 0.45 : i == 1 ? -0.45 : 0);
            burst->burst.spread = 1.3;
            // Spread once, then hovering where they stopped, so every frame draws all of them.
            burst->burst.speedMin = 1500;
            burst->burst.speedMax = 4500;
            burst->burst.gravity = 0;
            burst->burst.drag = 3;
            burst->burst.lifetimeMin = 100;  // they stay up for the whole run
            burst->burst.lifetimeMax = 100;
            burst->burst.sizeMin = 26;
            burst->burst.sizeMax = 46;
            burst->burst.colors = colours;
            bursts.push_back(burst);
        }
        UI::RectTransform* pointer = UI::WidgetFactory::CreateRect(canvas->transform(), "Sparkle");
        sparkle = pointer->gameObject()->AddComponent<UI::UIParticleSystem>(9);
        sparkle->burst.count = 40;
        sparkle->burst.shape = Render::ParticleShape::Sparkle;
        sparkle->burst.lifetimeMin = 100;
        sparkle->burst.lifetimeMax = 100;
        sparkle->burst.gravity = 0;
        sparkle->burst.drag = 3;
        runtime.Step(1.0f / 60);
        for (UI::UIParticleSystem* burst : bursts) {
            burst->Play();
        }
        sparkle->Play();
        // Half a second in: the strips spread over the screen.
        for (int i = 0; i < 30; ++i) {
            runtime.Step(1.0f / 60);
        }
    }
    Runtime runtime;
    std::vector<UI::UIParticleSystem*> bursts;
    UI::UIParticleSystem* sparkle = nullptr;
};

void BM_WinConfettiFrame(benchmark::State& state) {
    EffectScene scene;
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    Render::Bitmap target(width, height);
    Render::CairoCanvas canvas(target);
    for (auto _ : state) {
        scene.runtime.Step(1.0f / 60);
        SceneRenderer::Render(canvas, width, height);
        canvas.Flush();
        benchmark::DoNotOptimize(target.PixelAt(10, 10));
    }
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_WinConfettiFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
