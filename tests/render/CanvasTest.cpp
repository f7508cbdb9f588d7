/*
 * Draws small shapes through a Cairo-backed canvas into in-memory bitmaps and reads single pixels
 * back to check geometry, colour and alpha. A canvas writes into the bitmap it was given, so each
 * test either flushes it or lets it go out of scope before looking at pixels. Sample points lie
 * well inside or outside an edge, except where the edge itself is tested. The last two tests cover
 * the bitmap alone: PNG output and drawing into memory owned by the caller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

#include "platform/engine/SafeFile.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "render/PixelProbe.h"

namespace {

using namespace Engine::Render;
using RenderTest::CountPixels;

// Channels are either full or zero, so they survive storage in 8 bits unchanged and can be
// compared exactly.
constexpr Color kRed = Color::FromRgb(0xFF0000);
constexpr Color kBlue = Color::FromRgb(0x0000FF);

TEST(CairoCanvasTest, FillsCircleWithAntiAliasedEdge) {
    Bitmap bitmap(64, 64);
    {
        // The inner scope ends the canvas, and with it the drawing, before the pixels are read.
        CairoCanvas canvas(bitmap);
        canvas.FillCircle({32, 32}, 20.3, kRed);
    }
    EXPECT_EQ(bitmap.ColorAt(32, 32), kRed);
    EXPECT_EQ(bitmap.ColorAt(2, 2).a, 0.0);
    // The rim has partly covered pixels: edges are smoothed, not stair-stepped.
    const int partial =
        CountPixels(bitmap, [](const Color& c) { return c.a > 0.05 && c.a < 0.95; });
    EXPECT_GT(partial, 40);
    const int solid = CountPixels(bitmap, [](const Color& c) { return c.a > 0.99; });
    // The area is about 1295 pixels. Partly covered rim pixels are not counted as solid, and the
    // circumference is about 128, hence the tolerance of 130.
    EXPECT_NEAR(solid, std::numbers::pi * 20.3 * 20.3, 130);
}

TEST(CairoCanvasTest, TransformsAndSaveRestoreStack) {
    Bitmap bitmap(100, 100);
    CairoCanvas canvas(bitmap);
    canvas.Save();
    canvas.Translate(50, 50);
    canvas.Rotate(std::numbers::pi / 2);  // x axis now points down
    canvas.Scale(2, 2);
    // The last transform set is applied first: (5, 0) scales to (10, 0), turns to (0, 10) and
    // moves to (50, 60).
    EXPECT_EQ(canvas.CurrentTransform().Apply({5, 0}).y, 60.0);
    canvas.FillRect({0, 0, 10, 5}, kRed);  // becomes x 40..50, y 50..70
    canvas.Restore();
    EXPECT_EQ(canvas.CurrentTransform(), Affine::Identity());
    canvas.Transform(Affine::Translation(5, 5));
    canvas.FillRect({0, 0, 4, 4}, kBlue);
    canvas.Restore();  // unbalanced: ignored
    canvas.Flush();
    // One point inside the turned rectangle, one past its right edge at 50 and one past its lower
    // edge at 70. The blue point shows that only the later shift by 5 applied to the second fill.
    EXPECT_EQ(bitmap.ColorAt(45, 60), kRed);
    EXPECT_EQ(bitmap.ColorAt(55, 60).a, 0.0);
    EXPECT_EQ(bitmap.ColorAt(45, 75).a, 0.0);
    EXPECT_EQ(bitmap.ColorAt(6, 6), kBlue);
}

TEST(CairoCanvasTest, GradientsGlobalAlphaAndClip) {
    Bitmap bitmap(100, 40);
    CairoCanvas canvas(bitmap);
    canvas.FillRect({0, 0, 100, 20}, Paint::Linear({0, 0}, {100, 0}, {{0.0, kRed}, {1.0, kBlue}}));
    canvas.Save();
    canvas.SetGlobalAlpha(0.5);
    canvas.ClipRect({0, 20, 50, 20});
    // Both stops are the same red, so the pixel's alpha depends on the global alpha alone.
    canvas.FillRect({0, 20, 100, 20}, Paint::Radial({25, 30}, 200, {{0, kRed}, {1, kRed}}));
    canvas.Restore();
    EXPECT_EQ(canvas.GlobalAlpha(), 1.0);
    canvas.Flush();
    const Color left = bitmap.ColorAt(2, 10);
    const Color right = bitmap.ColorAt(97, 10);
    EXPECT_GT(left.r, 0.9);
    EXPECT_LT(left.b, 0.1);
    EXPECT_GT(right.b, 0.9);
    // Halfway along the 100 pixel gradient red and blue are mixed equally.
    EXPECT_NEAR(bitmap.ColorAt(50, 10).r, 0.5, 0.03);
    EXPECT_NEAR(bitmap.ColorAt(10, 30).a, 0.5, 0.01);
    EXPECT_EQ(bitmap.ColorAt(70, 30).a, 0.0);  // outside the clip
}

TEST(CairoCanvasTest, StrokesWithCapsAndWidth) {
    Bitmap bitmap(100, 40);
    CairoCanvas canvas(bitmap);
    // With width 10 the round cap adds 5 pixels, so the line starts at x 15 and covers pixel 16.
    // The butt line starts exactly at 20.
    canvas.DrawLine({20, 20}, {80, 20}, 10, kRed);
    canvas.Stroke(Path().MoveTo({20, 5}).LineTo({80, 5}), kBlue,
                  {2, LineCap::Butt, LineJoin::Miter, {}});
    canvas.Flush();
    EXPECT_EQ(bitmap.ColorAt(50, 20), kRed);
    EXPECT_EQ(bitmap.ColorAt(50, 26).a, 0.0);  // width 10: 15..25
    EXPECT_GT(bitmap.ColorAt(16, 20).a, 0.9);  // round cap reaches past the end point
    EXPECT_EQ(bitmap.ColorAt(17, 5).a, 0.0);   // butt cap does not
}

TEST(CairoCanvasTest, TintedBitmapKeepsItsAlpha) {
    Bitmap sprite(10, 10);
    {
        CairoCanvas painter(sprite);
        painter.FillRect({0, 0, 5, 10}, Color::FromRgb(0xFFFFFF));
        painter.FillRect({5, 0, 5, 10}, Color::FromRgb(0x808080, 0.5));
    }
    Bitmap bitmap(40, 20);
    CairoCanvas canvas(bitmap);
    // The sprite is drawn at twice its size: its opaque half covers x 0 to 10 and its
    // half-transparent half x 10 to 20.
    canvas.DrawBitmap(sprite, {0, 0, 20, 20}, {1.0, kRed, false});
    canvas.DrawBitmap(sprite, {20, 0, 20, 20}, {0.5, Color::White(), false});
    canvas.Flush();
    EXPECT_EQ(bitmap.ColorAt(4, 10), kRed);
    const Color halfGrey = bitmap.ColorAt(15, 10);
    EXPECT_NEAR(halfGrey.a, 0.5, 0.01);
    // The tint multiplies each channel: grey 0.5 times red gives 0.5, and green falls to 0.
    // Colours are read back unpremultiplied, otherwise red would be 0.25 here.
    EXPECT_NEAR(halfGrey.r, 0.5, 0.02);
    EXPECT_LT(halfGrey.g, 0.02);
    EXPECT_NEAR(bitmap.ColorAt(24, 10).a, 0.5, 0.01);  // untinted, half alpha
}

TEST(CairoCanvasTest, LayerMaskedBySpriteAlpha) {
    Bitmap mask(10, 10);
    {
        CairoCanvas painter(mask);
        painter.FillRect({0, 0, 5, 10}, Color::Black());
    }
    Bitmap bitmap(40, 40);
    CairoCanvas canvas(bitmap);
    canvas.BeginLayer();
    canvas.FillRect({0, 0, 40, 40}, kBlue);
    // Only the mask's alpha counts, not its black colour. Stretched from 10 to 40 pixels, its
    // opaque half keeps x 0 to 20 of the layer.
    canvas.EndLayerMasked(mask, {0, 0, 40, 40});
    canvas.Save();
    canvas.SetGlobalAlpha(0.5);
    canvas.BeginLayer();
    canvas.FillRect({0, 30, 40, 10}, kRed);
    canvas.EndLayer();
    canvas.Restore();
    canvas.Flush();
    EXPECT_EQ(bitmap.ColorAt(10, 10), kBlue);
    EXPECT_EQ(bitmap.ColorAt(30, 10).a, 0.0);
    // The mask removed the blue here, so only the red layer is left. Applying the global alpha to
    // both the fill and the layer would give 0.25.
    EXPECT_NEAR(bitmap.ColorAt(30, 35).a, 0.5, 0.01);
}

TEST(CairoCanvasTest, UnbalancedSavesAndRestoresAroundLayersKeepDrawing) {
    Bitmap bitmap(20, 20);
    {
        CairoCanvas canvas(bitmap);
        canvas.BeginLayer();
        canvas.Save();
        canvas.Translate(100, 100);  // left open: closed by EndLayer
        canvas.EndLayer();
        canvas.BeginLayer();
        canvas.Restore();  // would pop past the layer: ignored
        canvas.FillRect({0, 0, 10, 10}, kRed);
        canvas.EndLayer();
        canvas.EndLayer();  // no layer open: ignored
        canvas.FillRect({10, 10, 10, 10}, kBlue);
        // The translation left open inside the first layer must not leak out, or the blue square
        // would land outside the bitmap.
        EXPECT_EQ(canvas.CurrentTransform(), Affine::Identity());
        canvas.BeginLayer();
        canvas.FillRect({0, 10, 10, 10}, kBlue);  // left open: kept when the canvas goes
    }
    // Read after the canvas is gone, because the last layer is only merged when the canvas is
    // destroyed.
    EXPECT_EQ(bitmap.ColorAt(5, 5), kRed);
    EXPECT_EQ(bitmap.ColorAt(15, 15), kBlue);
    EXPECT_EQ(bitmap.ColorAt(5, 15), kBlue);
}

TEST(BitmapTest, WritesPngThroughAtomicWriter) {
    Bitmap bitmap(8, 8);
    bitmap.Fill(kRed);
    const std::string png = bitmap.EncodePng();
    ASSERT_GT(png.size(), 8u);
    // A PNG begins with an 8 byte signature whose bytes 1 to 3 spell the name.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const auto path = std::filesystem::path(LOTRIX_BUILD_DIR) / "render-test" / "red.png";
    // The result holds an error only on failure, so an empty one means the file was written.
    ASSERT_FALSE(bitmap.WritePng(path));
    EXPECT_EQ(Engine::ReadWholeFile(path), png);
    EXPECT_TRUE(Bitmap(0, 0).WritePng(path).has_value());  // nothing to encode
}

TEST(BitmapTest, WrapsForeignPixels) {
    std::vector<std::uint32_t> pixels(16 * 4, 0);
    // The stride is 16 pixels * 4 bytes = 64. The vector owns the memory and is declared first, so
    // it outlives the wrapper.
    Bitmap wrapped = Bitmap::WrapPixels(reinterpret_cast<std::uint8_t*>(pixels.data()), 16, 4, 64);
    {
        CairoCanvas canvas(wrapped);
        canvas.FillRect({0, 0, 16, 4}, kBlue);
    }
    // Seen as a 32-bit number, a pixel has alpha in the top byte and blue in the lowest.
    EXPECT_EQ(pixels[5], 0xFF0000FFu);
}

}  // namespace
