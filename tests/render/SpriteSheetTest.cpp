/*
 * Draws every SVG in the shipped sprites folder into one grid image with its name below it, and
 * fails if a sprite has no size, gives no bitmap, covers almost nothing or raises a warning. Names
 * come from the folder, so a new sprite joins without a change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextLayout.h"

namespace {

using namespace Engine::Render;

std::vector<std::string> ShippedSprites() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(LOTRIX_ASSETS_DIR) / "sprites")) {
        if (entry.path().extension() == ".svg") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration has no specified order; sorting keeps each sprite's place on the sheet
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

// Every shipped sprite parses, draws something and sits on a labelled contact sheet that a
// person can look at (build folder, render-demo/sprites.png).
TEST(SpriteSheetTest, EveryShippedSpriteRastersAndJoinsTheContactSheet) {
    std::vector<std::string> warnings;
    SpriteCache cache(std::filesystem::path(LOTRIX_ASSETS_DIR) / "sprites", 64u << 20,
                      [&](std::string_view w) { warnings.emplace_back(w); });
    FontLibrary fonts;
    const std::vector<std::string> names = ShippedSprites();
    // An empty folder would otherwise skip the loop and pass without checking anything.
    ASSERT_FALSE(names.empty());
    const int columns = 4;
    const double cellW = 340;
    const double cellH = 200;
    // Rounds up so that a part-filled last row gets its space: 9 names give (9 + 3) / 4 = 3 rows,
    // 8 give 2.
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    Bitmap sheet(static_cast<int>(columns * cellW), static_cast<int>(rows * cellH));
    CairoCanvas canvas(sheet);
    canvas.Clear(Color::FromRgb(0x9fb4c7));
    TextStyle caption;
    caption.sizePx = 16;
    caption.align = TextAlign::Center;
    caption.color = Color::FromRgb(0x1f2937);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const double x = (i % columns) * cellW;
        const double y = (i / columns) * cellH;
        const Size natural = cache.NaturalSize(names[i]);
        ASSERT_GT(natural.width, 0) << names[i];
        // Fits the sprite into 310 x 150, leaving room for margins and the caption. A 40 x 20
        // sprite would fit at 7.5 and is then capped at 2.0, while a 620 x 100 one gets 0.5.
        const double scale = std::min((cellW - 30) / natural.width, (cellH - 50) / natural.height);
        auto bitmap = cache.Get(names[i], std::min(scale, 2.0));
        ASSERT_NE(bitmap, nullptr) << names[i];
        int opaque = 0;
        // Samples every second pixel both ways, so more than 20 hits stands for roughly 80 solid
        // pixels.
        for (int py = 0; py < bitmap->Height(); py += 2) {
            for (int px = 0; px < bitmap->Width(); px += 2) {
                opaque += bitmap->ColorAt(px, py).a > 0.5 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, 20) << names[i] << " draws nothing";
        const double w = bitmap->Width();
        const double h = bitmap->Height();
        canvas.DrawBitmap(*bitmap, {x + (cellW - w) / 2, y + 10 + (cellH - 50 - h) / 2, w, h});
        // The picture area ends at y + 160 and the caption starts at y + 168, so the two stay
        // apart.
        canvas.DrawText(fonts.Layout(names[i], caption), x + cellW / 2, y + cellH - 32);
    }
    canvas.Flush();
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(
        sheet.WritePng(std::filesystem::path(LOTRIX_BUILD_DIR) / "render-demo" / "sprites.png"));
}

}  // namespace
