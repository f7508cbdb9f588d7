// Frame cost of a busy level screen drawn through the engine's components: the lot and 20
// car, truck, coin and star sprites in the world, 30 labels and a few panels in the
// interface, at the two phone sizes the game targets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BusySceneSprites.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/host/SceneRedraw.h"
#include "platform/host/SceneRenderer.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/ShapeRenderer.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace {

using namespace Engine;

// Everything is built in the constructor, so a benchmark only has to declare one of these before
// its timed loop. The layout uses fixed formulas, which gives each run the same scene to draw.
struct LevelScene {
    LevelScene() : runtime(RuntimeOptions{{}, false, false}) {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>()->orthographicSize = 9.6f;
        auto* lot = GameObject::Create("Lot")->AddComponent<ShapeRenderer>();
        lot->size = {9.0f, 9.0f};
        lot->cornerRadius = 0.4f;
        lot->fillColor = {0.35f, 0.39f, 0.47f, 1};
        lot->sortingOrder = -1;
        const auto& names = kBusySceneSprites;
        for (int i = 0; i < 20; ++i) {
            GameObject* car = GameObject::Create("Sprite" + std::to_string(i));
            // Five columns and four rows, 1.8 units apart; the integer division picks the row.
            // Sprite 7 is column 2, row 1, which puts it at (0, 1.2).
            car->transform()->SetPosition({-3.6f + (i % 5) * 1.8f, 3.0f - (i / 5) * 1.8f, 0});
            if (i % 3 == 0) {
                car->transform()->SetLocalEulerAngles({0, 0, 90});
            }
            auto* sprite = car->AddComponent<SpriteRenderer>(names[i]);
            const Vector2 natural = sprite->drawSize();
            // Fixes the height at 1.4 and scales the width by the picture's own proportions: a
            // natural size of 2 by 4 becomes 0.7 by 1.4. The natural height must not be zero.
            sprite->size = {1.4f * natural.x / natural.y, 1.4f};
            // Orders 0 to 3 are all above the lot's -1, and neighbours in a row differ.
            sprite->sortingOrder = i % 4;
        }
        UI::Canvas* canvas = UI::WidgetFactory::CreateCanvas("Canvas");
        UI::WidgetFactory::CreateImage(canvas->transform(), "Header", {1000, 220}, Color::white(),
                                       "", 40)
            ->GetComponent<UI::RectTransform>()
            ->Place({0.5f, 1}, {0, -20}, {1000, 220});
        UI::WidgetFactory::CreateButton(canvas->transform(), "Hint_Bt", "Hint", {300, 130})
            ->GetComponent<UI::RectTransform>()
            ->Place({0.5f, 0}, {0, 60}, {300, 130});
        for (int i = 0; i < 30; ++i) {
            UI::Text* label = UI::WidgetFactory::CreateText(
                canvas->transform(), "Label" + std::to_string(i),
                "Level " + std::to_string(i + 1) + " <sprite=0> " + std::to_string(100 * i),
                {340, 70}, 30.0f + (i % 4) * 6);
            label->spriteNames = {"coin"};
            // Bold follows i % 2 and the font i % 3, so all four pairings of weight and font occur
            // within any six labels in a row.
            label->bold = i % 2 == 0;
            label->font = i % 3 == 0 ? Render::FontRole::Title : Render::FontRole::Body;
            // Three columns and ten rows; the last label, 29, is column 2, row 9, at (720, -1610).
            label->GetComponent<UI::RectTransform>()->Place(
                {0, 1}, {20.0f + (i % 3) * 350.0f, -260.0f - (i / 3) * 150.0f}, {340, 70});
            labels.push_back(label);
        }
        // One step is taken here so that its work falls outside the timed loops.
        runtime.Step(1.0f / 60);
    }
    Runtime runtime;
    // Plain pointers to the labels, kept so that a benchmark can change their texts; the vector
    // does not own them.
    std::vector<UI::Text*> labels;
};

void BM_LevelFrame(benchmark::State& state) {
    LevelScene scene;
    const int width = static_cast<int>(state.range(0));
    // Multiplying first keeps the integer result exact for both sizes: 540 gives 960 and 1080
    // gives 1920.
    const int height = width * 16 / 9;
    Render::Bitmap target(width, height);
    Render::CairoCanvas canvas(target);
    for (auto _ : state) {
        SceneRenderer::Render(canvas, width, height);
        // Pending drawing has to reach the bitmap before the pixel below is read, and its cost
        // belongs to the frame.
        canvas.Flush();
        benchmark::DoNotOptimize(target.PixelAt(10, 10));
    }
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_LevelFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// The same frame while every label's text changes each frame (a counting coin total).
void BM_LevelFrameChangingLabels(benchmark::State& state) {
    LevelScene scene;
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    Render::Bitmap target(width, height);
    Render::CairoCanvas canvas(target);
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        for (UI::Text* label : scene.labels) {
            // The tick is raised before use, so no frame repeats the previous text; setting the
            // texts is timed along with the drawing.
            label->SetText("Coins " + std::to_string(tick));
        }
        SceneRenderer::Render(canvas, width, height);
        canvas.Flush();
        benchmark::DoNotOptimize(target.PixelAt(10, 10));
    }
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_LevelFrameChangingLabels)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// One car sliding across the busy screen, drawn as the window draws it: the frame is recorded,
// compared with the last one, and only the rows that changed are repainted. The same frame
// drawn whole is timed beside it; the counters give both and their ratio.
void BM_OneCarMovesPartialRedraw(benchmark::State& state) {
    LevelScene scene;
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    Render::Bitmap target(width, height);
    SceneRedraw redraw;
    Transform* car = GameObject::Find("Sprite7")->transform();
    // Each move is an offset from this fixed start, so rounding does not build up over many
    // frames.
    const Vector3 start = car->position();
    // Gives the first timed frame a previous one to be compared with, and keeps this first draw
    // out of the timing.
    redraw.Draw(target);
    int tick = 0;
    auto move = [&] {
        ++tick;
        // The offset grows by 0.05 a frame up to 1.95 at tick 39, then returns to 0 at tick 40, so
        // the position differs from the last frame each time.
        car->SetPosition(start + Vector3{0.05f * static_cast<float>(tick % 40), 0, 0});
    };
    for (auto _ : state) {
        move();
        benchmark::DoNotOptimize(redraw.Draw(target));
    }
    // The full redraw of the same moving frame, for the ratio.
    Render::Bitmap whole(width, height);
    // These frames run after the state loop has ended, so they do not count towards the
    // benchmark's own time. They draw into a separate bitmap.
    constexpr int kFullFrames = 20;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kFullFrames; ++i) {
        move();
        Render::CairoCanvas canvas(whole);
        SceneRenderer::Render(canvas, width, height);
        canvas.Flush();
    }
    const double fullMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count() /
        kFullFrames;
    state.counters["full_ms"] = fullMs;
    // A rate divides by the measured seconds and the inversion flips it, leaving milliseconds per
    // frame: 200 frames in 0.5 s give 0.2 / 0.5 = 0.4, inverted 2.5 ms.
    state.counters["partial_ms"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The same division without the inversion gives full time over partial time: 10 ms full with
    // 200 frames in 0.5 s is 2 / 0.5 = 4, which equals 10 / 2.5.
    state.counters["full_per_partial"] = benchmark::Counter(
        fullMs * static_cast<double>(state.iterations()) / 1000.0, benchmark::Counter::kIsRate);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_OneCarMovesPartialRedraw)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
