// Frame cost of a busy level screen drawn into an image surface at the two phone sizes the
// game targets: background, lot, 36 cells, 20 sprites (cars, trucks, stars, coins, exit) and
// 30 labels, with tints, a masked sprite and confetti.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "BusySceneSprites.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextLayout.h"

namespace {

using namespace Engine::Render;

// Draws one fixed level-like picture over and over to time the renderer, with two more benchmarks
// for its costlier preparations, text layout and sprite rasterising. The constructor prepares
// bitmaps, labels and confetti once, and Draw only puts them on the canvas, so the frame benchmark
// leaves that preparation out. Positions are in a 540 by 960 layout; scale enlarges both the
// canvas and the bitmaps requested, which keeps the picture the same at either size.
struct Scene {
    explicit Scene(double scale)
        : scale(scale), sprites(std::filesystem::path(LOTRIX_ASSETS_DIR) / "sprites") {
        const auto& names = kBusySceneSprites;
        for (int i = 0; i < 20; ++i) {
            const std::string name = names[i];
            const double height = name == "hand_pointer" ? 110 : 76;
            const Size natural = sprites.NaturalSize(name);
            // Keeps the sprite's proportions: one twice as tall as wide gets 38 by 76.
            const double width = height * natural.width / natural.height;
            // Five columns and four rows: sprite 7 is at column 2, row 1, so its centre is (260,
            // 430).
            const Point centre{60.0 + (i % 5) * 100.0, 320.0 + (i / 5) * 110.0};
            const double angle = i % 3 == 0 ? std::numbers::pi / 2 : 0.0;
            // Matches any name containing "_a", so exit_active is tinted along with car_2_a and
            // truck_3_a.
            const Color tint =
                name.find("_a") != std::string::npos ? Color::FromRgb(0x8fd8ff) : Color::White();
            // The bitmap is requested in target pixels but the rectangle stays in layout units: at
            // scale 2, a 152 pixel bitmap fills 76 units, which the canvas scale turns back into
            // 152 pixels.
            draws.push_back({.bitmap = sprites.GetForHeight(name, height * scale),
                             .rect = {-width / 2, -height / 2, width, height},
                             .transform = Affine::Trs(centre, angle, 1, 1),
                             .tint = tint,
                             .order = i % 4});
        }
        // Index 7 is truck_3_orange in the shared list; reordering that list moves the mask to
        // another sprite.
        draws[7].mask = sprites.GetForHeight("star_filled", 76 * scale);
        draws[7].maskRect = {-38, -38, 76, 76};
        // Holds a single sprite, so <sprite=0> in the labels below stands for the coin.
        auto coin = sprites.InlineSprites({"coin"});
        for (int i = 0; i < 30; ++i) {
            TextStyle style;
            style.font = i % 3 == 0 ? FontRole::Title : FontRole::Body;
            style.bold = i % 2 == 0;
            style.sizePx = 18 + (i % 4) * 6;
            style.color = Color::White();
            style.outlineWidth = i % 3 == 0 ? 2.5 : 0.0;
            style.outlineColor = Color::FromRgb(0x1d4f91);
            style.align = TextAlign::Center;
            labels.push_back(fonts.Layout(
                "Level " + std::to_string(i + 1) + " <sprite=0> " + std::to_string(100 * i), style,
                coin));
        }
        background = sprites.GetForHeight("lot_background", 960 * scale);
        tile = sprites.GetForHeight("lot_tile", 76 * scale);
        lines = sprites.GetForHeight("cell_lines", 76 * scale);
        ParticleBurst burst;
        burst.count = 60;
        burst.colors = {Color::FromRgb(0xff4d6d), Color::FromRgb(0xffd23f),
                        Color::FromRgb(0x3ec1ff)};
        confetti.Emit(burst, {270, 300});
        // Moves the confetti 0.3 seconds on, away from its starting point. Draw does not advance
        // it, so each frame draws the same particles.
        confetti.Update(0.3);
    }

    void Draw(CairoCanvas& canvas) {
        // Paired with the Restore at the end. Without the pair the scale would build up from frame
        // to frame, 2 and then 4 on the large phone.
        canvas.Save();
        canvas.Scale(scale, scale);
        canvas.DrawBitmap(*background, {0, 0, 540, 960});
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                // Six cells of 76 from x = 42 end at 498, leaving 42 on the right as well.
                const Rect cell{42 + c * 76.0, 300 + r * 76.0, 76, 76};
                canvas.DrawBitmap(*tile, cell);
                canvas.DrawBitmap(*lines, cell);
            }
        }
        SpriteBatch batch;
        for (const SpriteDraw& d : draws) {
            batch.Add(d);
        }
        batch.Draw(canvas);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Three columns by ten rows; the last label, i = 29, is placed at (450, 830).
            canvas.DrawText(labels[i], 90.0 + (i % 3) * 180.0, 20.0 + (i / 3) * 90.0);
        }
        confetti.Draw(canvas);
        canvas.Restore();
    }

    double scale;
    SpriteCache sprites;
    // Declared before labels, so the layouts are destroyed before the library that made them.
    FontLibrary fonts;
    std::vector<SpriteDraw> draws;
    std::vector<TextLayout> labels;
    std::shared_ptr<const Bitmap> background, tile, lines;
    ParticleSystem confetti{7};
};

void BM_RenderFrame(benchmark::State& state) {
    // Arguments 540 and 1080 are target widths and give scales 1 and 2, so the larger target is
    // 1080 by 1920.
    const double scale = static_cast<double>(state.range(0)) / 540.0;
    Scene scene(scale);
    Bitmap target(static_cast<int>(540 * scale), static_cast<int>(960 * scale));
    CairoCanvas canvas(target);
    for (auto _ : state) {
        canvas.Clear(Color::Black());
        scene.Draw(canvas);
        canvas.Flush();
        // Reading a pixel after the flush makes the finished picture count as used, so the drawing
        // cannot be dropped as unneeded work.
        benchmark::DoNotOptimize(target.PixelAt(10, 10));
    }
    state.SetLabel(std::to_string(target.Width()) + "x" + std::to_string(target.Height()));
}
BENCHMARK(BM_RenderFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// Laying out the 30 labels again (what a frame costs when every text changes).
void BM_LayoutLabels(benchmark::State& state) {
    // Built outside the loop, so setting up the fonts is not timed.
    FontLibrary fonts;
    TextStyle style;
    style.sizePx = 24;
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) {
            // Measuring forces the layout; Pango only lays out when asked.
            benchmark::DoNotOptimize(fonts.Layout("Moves " + std::to_string(i), style).Measure());
        }
    }
}
BENCHMARK(BM_LayoutLabels)->Unit(benchmark::kMillisecond);

// Rasterising every car and truck once at the large phone's cell size (a cold cache).
void BM_RasteriseCars(benchmark::State& state) {
    for (auto _ : state) {
        // Built anew in each pass; a cache kept outside the loop would already hold the bitmaps
        // after the first one. Its construction and destruction are therefore timed too.
        SpriteCache cache(std::filesystem::path(LOTRIX_ASSETS_DIR) / "sprites");
        for (const char* name :
             {"car_2_a", "car_2_b", "car_2_c", "player_car", "truck_3_a", "truck_3_b"}) {
            benchmark::DoNotOptimize(cache.GetForHeight(name, 152));
        }
    }
}
BENCHMARK(BM_RasteriseCars)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
