/*
 * Renders two full pictures, a game level and a page of labelled drawing primitives, and writes
 * them as PNG files that can be looked at. The fixture owns the sprite cache and the font library,
 * and its helpers turn names and sizes into text styles and batched sprites. Both scenes are
 * painted strictly back to front: direct canvas calls land at once, while batched sprites appear
 * only when their batch is drawn. The tests check just a few pixels, so most of the result has to
 * be judged by eye.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextLayout.h"
#include "render/PixelProbe.h"

namespace {

using namespace Engine::Render;

constexpr double kPi = std::numbers::pi;

// Pictures go below the build folder, so running the tests leaves the source tree unchanged.
std::filesystem::path DemoFolder() {
    return std::filesystem::path(LOTRIX_BUILD_DIR) / "render-demo";
}

class DemoSceneTest : public ::testing::Test {
  protected:
    DemoSceneTest() : sprites_(std::filesystem::path(LOTRIX_ASSETS_DIR) / "sprites") {}

    TextStyle Title(double size) const {
        TextStyle s;
        s.font = FontRole::Title;
        s.bold = true;
        s.sizePx = size;
        s.color = Color::White();
        // Outline and shadow grow with the text, so titles of different sizes keep the same look:
        // size 44 gets an outline of about 3.1 and a shadow offset of about 3.7.
        s.outlineWidth = size / 14;
        s.outlineColor = Color::FromRgb(0x1d4f91);
        s.shadowDy = size / 12;
        s.shadowColor = Color::FromRgb(0x0b2a44, 0.45);
        s.align = TextAlign::Center;
        return s;
    }
    // Alignment is left at its default, so callers that want centred text set it on the returned
    // copy.
    TextStyle Body(double size, Color color) const {
        TextStyle s;
        s.sizePx = size;
        s.color = color;
        return s;
    }

    // Draws a sprite centred on a point (in the canvas's units), rasterised for `pixelScale`.
    void Sprite(SpriteBatch& batch, const std::string& name, Point centre, double height,
                double angle, double pixelScale, Color tint = Color::White(), int order = 0) {
        // Height is in canvas units, while the bitmap is requested in real pixels: a car 76 units
        // high at scale 2 asks for 152 pixels, so it isn't enlarged and blurred by the canvas
        // scale.
        const Size natural = sprites_.NaturalSize(name);
        auto bitmap = sprites_.GetForHeight(name, height * pixelScale);
        // This leaves only the helper: a missing sprite marks the test as failed and is skipped,
        // and the rest of the scene is still drawn.
        ASSERT_NE(bitmap, nullptr) << name;
        // The width follows from the natural proportions, so a sprite is never distorted.
        const double width = height * natural.width / natural.height;
        // The rectangle is centred on the origin, so the rotation turns the sprite about its own
        // middle before it is moved to the requested point.
        batch.Add({.bitmap = bitmap,
                   .rect = {-width / 2, -height / 2, width, height},
                   .transform = Affine::Trs(centre, angle, 1, 1),
                   .tint = tint,
                   .order = order});
    }

    // A level as the player sees it: lot, cars, exit, header, buttons, tutorial hand, confetti.
    void DrawLevel(CairoCanvas& canvas, double s) {
        canvas.Save();
        // From here all positions are in a 540 by 960 layout. The scale appears again only where a
        // bitmap size is requested, so both output sizes share the same coordinates.
        canvas.Scale(s, s);
        const double W = 540;
        sprites_.GetForHeight("lot_background", 960 * s);
        canvas.DrawBitmap(*sprites_.GetForHeight("lot_background", 960 * s), {0, 0, W, 960});

        // Six cells of 76 make a board 456 wide, which leaves a margin of 42 on both sides of the
        // 540 layout.
        const double cell = 76;
        const Point board{42, 300};
        const double boardSize = 6 * cell;
        auto frame = sprites_.GetForHeight("lot_frame", (boardSize + 32) * s);
        // The frame sticks out 16 units on each side, which is why 32 is added to the board size.
        canvas.DrawBitmap(*frame, {board.x - 16, board.y - 16, boardSize + 32, boardSize + 32});
        // The rounded clip is meant for the tiles only. Without this pair of save and restore it
        // would also cut off the exit, which lies outside the board.
        canvas.Save();
        canvas.ClipRoundedRect({board.x, board.y, boardSize, boardSize}, 24);
        auto tile = sprites_.GetForHeight("lot_tile", cell * s);
        auto lines = sprites_.GetForHeight("cell_lines", cell * s);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                const Rect cellRect{board.x + c * cell, board.y + r * cell, cell, cell};
                canvas.DrawBitmap(*tile, cellRect);
                canvas.DrawBitmap(*lines, cellRect);
            }
        }
        canvas.Restore();
        // Rows count from 0 at the top, so the exit starts at y 300 + 2 * 76 = 452. It fills the
        // margin from x 498 to the screen edge at 540.
        const int exitRow = 2;
        canvas.DrawBitmap(*sprites_.GetForHeight("exit_active", cell * s),
                          {board.x + boardSize, board.y + exitRow * cell, 42, cell});

        // Cars: (sprite, column, row, length, vertical, tint).
        struct Car {
            const char* sprite;
            // Column and row name the cell at the car's left or top end, and the length runs from
            // there to the right or downwards.
            int col, row, length;
            bool vertical;
            Color tint;
        } cars[] = {
            {"player_car", 1, 2, 2, false, Color::White()},
            {"truck_3_a", 3, 0, 3, true, Color::FromRgb(0x8fd8ff)},
            {"car_2_a", 4, 2, 2, true, Color::FromRgb(0xffb0d0)},
            {"car_2_blue", 0, 4, 2, false, Color::White()},
            {"truck_3_orange", 3, 5, 3, false, Color::White()},
            {"car_2_c", 0, 0, 2, true, Color::FromRgb(0xc7f59a)},
            {"car_2_yellow", 1, 0, 2, false, Color::White()},
            {"truck_3_purple", 5, 1, 3, true, Color::White()},
            {"car_2_b", 2, 3, 2, true, Color::FromRgb(0xffd59a)},
            {"car_2_green", 3, 4, 2, false, Color::White()},
        };
        // Collects cars and stars, and is drawn only after the header and the buttons. The stars
        // therefore end up on the panel instead of behind it.
        SpriteBatch batch;
        for (const Car& car : cars) {
            // The player's car at column 1, row 2 is 152 long, so its centre is (42 + 76 + 76, 300
            // + 190) = (194, 490). The upright truck at column 3, row 0 is 228 long and centres on
            // (308, 414).
            const double along = car.length * cell;
            const Point centre =
                car.vertical
                    ? Point{board.x + (car.col + 0.5) * cell, board.y + car.row * cell + along / 2}
                    : Point{board.x + car.col * cell + along / 2, board.y + (car.row + 0.5) * cell};
            // The sprite's height is the car's width across the lane, one cell for every car.
            // Sprites lie horizontally, so upright cars are turned by a quarter.
            Sprite(batch, car.sprite, centre, cell, car.vertical ? kPi / 2 : 0.0, s, car.tint, 10);
        }

        // Header: panel, title, moves, stars and the coin counter.
        canvas.DrawBitmap(*sprites_.GetForHeight("panel", 220 * s), {80, 50, 380, 220});
        canvas.DrawText(fonts_.Layout("Level 12", Title(44)), W / 2, 38);
        TextStyle moves = Body(24, Color::FromRgb(0x274060));
        moves.align = TextAlign::Center;
        canvas.DrawText(fonts_.Layout("Moves 7 · Best 12", moves), W / 2, 124);
        // The stars stand at x 208, 270 and 332. The middle one is larger, and the third is empty.
        for (int i = 0; i < 3; ++i) {
            Sprite(batch, i < 2 ? "star_filled" : "star_empty", {W / 2 + (i - 1) * 62.0, 205},
                   i == 1 ? 58 : 48, 0, s, Color::White(), 20);
        }
        const Rect pill{370, 6, 150, 45};
        canvas.DrawBitmap(*sprites_.GetForHeight("counter_pill", pill.height * s), pill);
        // The number in a sprite tag is an index into this list, so 0 is the coin. The button
        // labels below use the same list.
        auto inline_ = sprites_.InlineSprites({"coin"});
        TextStyle coins = Body(24, Color::White());
        coins.bold = true;
        coins.align = TextAlign::Center;
        canvas.DrawText(fonts_.Layout("<sprite=0> 1,250", coins, inline_), pill.Center().x,
                        pill.y + 6);

        // Buttons with labels, one with an inline coin.
        auto button = [&](const char* sprite, Rect r, const std::string& label) {
            canvas.DrawBitmap(*sprites_.GetForHeight(sprite, r.height * s), r);
            // Starts from the title style, then replaces its outline and hides its shadow, which
            // leaves the label with a softer edge on the coloured button.
            TextStyle t = Title(28);
            t.outlineWidth = 2.5;
            t.outlineColor = Color::FromRgb(0x0b2a44, 0.55);
            t.shadowColor = Color::Transparent();
            canvas.DrawText(fonts_.Layout(label, t, inline_), r.Center().x, r.y + 18);
        };
        button("button_orange", {30, 820, 230, 92}, "Hint <sprite=0> 200");
        button("button_blue", {280, 820, 230, 92}, "Restart ↻");

        // Has to come before the tutorial drawing, or the cars would cover the trail.
        batch.Draw(canvas);

        // Tutorial: a dashed spline from the hand to the exit, an arrow head and the hand.
        const Point from{board.x + 2 * cell, board.y + 2.5 * cell};
        // A Catmull-Rom curve passes through its points, so it ends exactly at x offset 250, where
        // both strokes of the arrow head start.
        const Path trail = Shapes::CatmullRom(
            {from, {from.x + 60, from.y - 40}, {from.x + 160, from.y - 20}, {from.x + 250, from.y}},
            false);
        // Round caps add 3 units to both ends of a dash: the 2 unit dashes appear 8 long, and the
        // 14 unit gaps shrink to 8.
        canvas.Stroke(trail, Color::FromRgb(0xffffff, 0.9),
                      {6, LineCap::Round, LineJoin::Round, {2, 14}});
        canvas.DrawLine({from.x + 250, from.y}, {from.x + 232, from.y - 14}, 6, Color::White());
        canvas.DrawLine({from.x + 250, from.y}, {from.x + 232, from.y + 14}, 6, Color::White());
        // The first batch is already painted, so the hand needs its own batch to lie on top of the
        // trail.
        SpriteBatch top;
        Sprite(top, "hand_pointer", {from.x + 20, from.y + 66}, 110, -0.25, s);
        top.Draw(canvas);

        // Confetti from the top corners, caught mid-flight.
        ParticleSystem confetti(2024);
        ParticleBurst burst;
        burst.count = 70;
        burst.spread = 1.2;
        burst.speedMin = 350;
        burst.speedMax = 700;
        burst.colors = {Color::FromRgb(0xff4d6d), Color::FromRgb(0xffd23f),
                        Color::FromRgb(0x3ec1ff), Color::FromRgb(0x7ae582),
                        Color::FromRgb(0xb084f5)};
        // One burst setup serves both sides. The directions mirror each other, so the confetti
        // flies inwards from the left and the right edge.
        burst.direction = kPi / 4;
        confetti.Emit(burst, {0, 280});
        burst.direction = 3 * kPi / 4;
        confetti.Emit(burst, {W, 280});
        ParticleBurst sparkle;
        sparkle.count = 14;
        sparkle.shape = ParticleShape::Sparkle;
        sparkle.speedMin = 40;
        sparkle.speedMax = 160;
        // Without gravity the sparkles spread evenly around the exit instead of falling like the
        // confetti.
        sparkle.gravity = 0;
        sparkle.sizeMin = 14;
        sparkle.sizeMax = 26;
        sparkle.colors = {Color::FromRgb(0xfff6b0)};
        // This is (518, 490), close to the middle of the exit tile.
        confetti.Emit(sparkle, {board.x + boardSize + 20, board.y + 2.5 * cell});
        // Runs 24 steps of 1/60 s, which is 0.4 s of flight. Drawn straight after being emitted,
        // the particles would still sit at their starting points.
        for (int i = 0; i < 24; ++i) {
            confetti.Update(1.0 / 60.0);
        }
        // Drawn before the restore, because the particles' positions are in layout units and need
        // the scale.
        confetti.Draw(canvas);
        canvas.Restore();
    }

    // Every primitive on one page, labelled.
    void DrawShowcase(CairoCanvas& canvas) {
        // The test later looks for exactly this colour to show that a masked part was left
        // unpainted.
        canvas.Clear(Color::FromRgb(0xf3f6fb));
        TextStyle caption = Body(15, Color::FromRgb(0x44546a));
        caption.align = TextAlign::Center;
        // The caption style is centred, so x is the middle of the text and not its left edge.
        auto label = [&](const std::string& text, double x, double y) {
            canvas.DrawText(fonts_.Layout(text, caption), x, y);
        };
        // Row 1: gradients, rounded rect, ellipse, circle, star.
        canvas.FillRoundedRect(
            {20, 20, 120, 80}, 18,
            Paint::Linear({20, 20}, {140, 100},
                          {{0, Color::FromRgb(0xff7eb3)}, {1, Color::FromRgb(0x7a5cff)}}));
        label("linear gradient", 80, 106);
        // The gradient's centre lies 15 units up and left of the circle's, which moves the bright
        // spot off the middle and makes the disc look like a lit ball.
        canvas.FillCircle({220, 60}, 42,
                          Paint::Radial({205, 45}, 60,
                                        {{0, Color::FromRgb(0xfff8c4)},
                                         {0.6, Color::FromRgb(0xffb23f)},
                                         {1, Color::FromRgb(0xe2560f)}}));
        label("radial gradient", 220, 106);
        canvas.Fill(Path().AddEllipse({290, 30, 130, 60}), Color::FromRgb(0x3ec1ff));
        // The outline follows the fill, because half of its width lies inside the shape and would
        // otherwise be painted over.
        canvas.Stroke(Path().AddEllipse({290, 30, 130, 60}), Color::FromRgb(0x1d4f91),
                      {3, LineCap::Round, LineJoin::Round, {}});
        label("ellipse + stroke", 355, 106);
        canvas.Fill(Shapes::Star({500, 60}, 5, 44, 19), Color::FromRgb(0xffd23f));
        canvas.Stroke(Shapes::Star({500, 60}, 5, 44, 19), Color::FromRgb(0xc06a00),
                      {3, LineCap::Round, LineJoin::Round, {}});
        label("star", 500, 106);

        // Row 2: strokes with caps and joins, four-point shape, splines.
        const LineCap caps[] = {LineCap::Butt, LineCap::Round, LineCap::Square};
        // The three lines have the same end points, so the caps alone make the difference: at
        // width 12 the round and square ones reach 6 units further at each end.
        for (int i = 0; i < 3; ++i) {
            canvas.Stroke(Path().MoveTo({30, 150.0 + 22 * i}).LineTo({130, 150.0 + 22 * i}),
                          Color::FromRgb(0x2f3a4a), {12, caps[i], LineJoin::Miter, {}});
        }
        label("butt / round / square", 80, 208);
        canvas.Stroke(
            Path().MoveTo({170, 200}).LineTo({200, 140}).LineTo({230, 200}).LineTo({260, 140}),
            Color::FromRgb(0x7ae582), {10, LineCap::Round, LineJoin::Round, {}});
        label("round joins", 215, 208);
        canvas.Fill(Shapes::FourPoint({Point{300, 200}, {330, 140}, {420, 150}, {400, 200}}),
                    Color::FromRgb(0xb084f5));
        label("four-point shape", 360, 208);
        // The last argument closes the curve into a ring that can be filled. The next call passes
        // false and strokes an open curve.
        canvas.Fill(
            Shapes::CatmullRom({{460, 150}, {520, 140}, {540, 190}, {490, 200}, {450, 180}}, true),
            Color::FromRgb(0xff4d6d, 0.85));
        canvas.Stroke(Shapes::CatmullRom({{440, 230}, {480, 215}, {520, 240}, {560, 220}}, false),
                      Color::FromRgb(0x1d4f91), {4, LineCap::Round, LineJoin::Round, {}});
        label("closed / open spline", 500, 240);

        // Row 3: tinted neutral cars, a car masked by a star's alpha, one clipped round.
        SpriteBatch batch;
        const Color tints[] = {Color::White(), Color::FromRgb(0xff8a8a), Color::FromRgb(0x8fd8ff),
                               Color::FromRgb(0xc7f59a)};
        // Cars stand every 130 units from x 70. The page isn't scaled, so the pixel scale is 1 and
        // bitmaps are requested at their drawn height.
        for (int i = 0; i < 4; ++i) {
            Sprite(batch, "car_2_a", {70.0 + 130 * i, 300}, 60, 0, 1, tints[i]);
        }
        batch.Draw(canvas);
        label("one grey car, four tints", 270, 336);
        auto car = sprites_.GetForHeight("car_2_blue", 100);
        auto star = sprites_.GetForHeight("star_filled", 100);
        // The layer holds the car alone, so the star's alpha cuts only the car and not the page
        // beneath. The car spans x 20 to 220, but the mask keeps only what lies within x 70 to
        // 170.
        canvas.BeginLayer();
        canvas.DrawBitmap(*car, {20, 370, 200, 100});
        canvas.EndLayerMasked(*star, {70, 370, 100, 100});
        label("masked by a sprite", 120, 476);
        // Ends the clip before the caption, which lies below the clipped area and would otherwise
        // vanish.
        canvas.Save();
        canvas.ClipRoundedRect({260, 380, 120, 80}, 30);
        canvas.DrawBitmap(*car, {230, 370, 200, 100});
        canvas.Restore();
        label("clipped to a rounded rect", 320, 476);
        // Limits the reduced alpha to the car, so that its caption and the text rows stay fully
        // opaque.
        canvas.Save();
        canvas.SetGlobalAlpha(0.45);
        canvas.DrawBitmap(*sprites_.GetForHeight("player_car", 80), {410, 380, 160, 80});
        canvas.Restore();
        label("global alpha", 490, 476);

        // Row 4: text.
        TextStyle wrapped = Body(18, Color::FromRgb(0x1f2937));
        // The left column runs from x 20 to 270, clear of the second one, which starts at 310.
        wrapped.wrapWidth = 250;
        canvas.DrawText(fonts_.Layout("Slide the cars along their lanes until the red car can "
                                      "drive out through the exit.",
                                      wrapped),
                        20, 510);
        // Copied after the wrap width is set, because right alignment needs the width of the box.
        TextStyle right = wrapped;
        right.align = TextAlign::Right;
        canvas.DrawText(fonts_.Layout("Right-aligned text wraps inside its box, too.", right), 310,
                        510);
        canvas.DrawText(fonts_.Layout("Awesome!", Title(52)), 290, 610);
        // Mixes signs and an emoji in one string, so the layout has to find glyphs well beyond
        // plain letters.
        TextStyle symbols = Body(30, Color::FromRgb(0xe2336b));
        symbols.align = TextAlign::Center;
        canvas.DrawText(fonts_.Layout("★ ✓ ❤ → ☆ ♪ 🎁", symbols), 150, 690);
        TextStyle tag = Body(30, Color::FromRgb(0x1f2937));
        tag.bold = true;
        tag.align = TextAlign::Center;
        canvas.DrawText(fonts_.Layout("Hint <sprite=0> 200", tag, sprites_.InlineSprites({"coin"})),
                        430, 690);
    }

    SpriteCache sprites_;
    FontLibrary fonts_;
};

// Draws the same layout at 540 by 960 and at 1080 by 1920. Both rounds share the fixture's sprite
// cache, which is asked for each sprite at two different heights.
TEST_F(DemoSceneTest, LevelSceneAtBothPhoneSizes) {
    for (const double s : {1.0, 2.0}) {
        Bitmap bitmap(static_cast<int>(540 * s), static_cast<int>(960 * s));
        CairoCanvas canvas(bitmap);
        DrawLevel(canvas, s);
        canvas.Flush();
        // The player's car sits on row 2: its red shows there.
        const int red = RenderTest::CountPixels(bitmap, RenderTest::IsReddish,
                                                {(42 + 76) * s, (300 + 152) * s, 152 * s, 76 * s});
        // The counted area is the car's two cells, 152 by 76 units or 11552 pixels at scale 1, and
        // about a tenth of it must be red. Pixel counts grow with the square of the scale, so at
        // scale 2 the limit is 4800.
        EXPECT_GT(red, 1200 * s * s);
        // The size is part of the name, so the second picture doesn't overwrite the first.
        const std::string name = "level_" + std::to_string(bitmap.Width()) + "x" +
                                 std::to_string(bitmap.Height()) + ".png";
        // A returned value means an error. The check doesn't stop the loop, so the other size is
        // still drawn.
        EXPECT_FALSE(bitmap.WritePng(DemoFolder() / name));
    }
}

TEST_F(DemoSceneTest, ShowcaseOfEveryPrimitive) {
    Bitmap bitmap(600, 760);
    CairoCanvas canvas(bitmap);
    DrawShowcase(canvas);
    // Pending drawing must reach the bitmap before its pixels are read and the file is written.
    canvas.Flush();
    // The star mask leaves the car's corners out.
    EXPECT_EQ(bitmap.ColorAt(30, 380), Color::FromRgb(0xf3f6fb));
    // Written even if the pixel check before it fails, so there is a picture to look at.
    EXPECT_FALSE(bitmap.WritePng(DemoFolder() / "showcase.png"));
}

}  // namespace
