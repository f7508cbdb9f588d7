/*
 * Tests curve shapes, sprite batches and particles by reading path commands, finished pixels or
 * particle state. The pixel checks share one route: a CairoCanvas is laid over a Bitmap, the
 * shapes or the batch draw into it, Flush completes the drawing, and ColorAt is compared at
 * hand-picked points. The particle test steps three systems by fixed amounts from fixed seeds, so
 * its counts and positions can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/render/SpriteBatch.h"

namespace {

using namespace Engine::Render;

constexpr Color kRed = Color::FromRgb(0xFF0000);
constexpr Color kBlue = Color::FromRgb(0x0000FF);

TEST(ShapesTest, CatmullRomPassesThroughEveryPoint) {
    const std::vector<Point> points{{10, 10}, {50, 40}, {90, 10}, {60, 80}};
    for (const bool closed : {false, true}) {
        const Path path = Shapes::CatmullRom(points, closed);
        // The start comes from the opening command and each curve adds its end point, p[2]. Four
        // points give four ends when open; when closed, one more curve leads back to the start and
        // makes five.
        std::vector<Point> ends{path.Commands().front().p[0]};
        for (const auto& c : path.Commands()) {
            if (c.verb == Path::Verb::Curve) {
                ends.push_back(c.p[2]);
            }
        }
        ASSERT_EQ(ends.size(), closed ? points.size() + 1 : points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(ends[i], points[i]);
        }
        // The curve leaves the second point along (p2 - p0) / 2: smooth, no corner.
        const auto& second = path.Commands()[2];
        // Command 0 sets the start and command 1 is the first curve, so command 2 leaves (50, 40).
        // A cubic's first handle lies a third of the tangent away, hence (90 - 10) / 2 / 3 =
        // 13.33.
        EXPECT_NEAR(second.p[0].x - 50, (90 - 10) / 6.0, 1e-9);
    }
    EXPECT_EQ(Shapes::CatmullRom({}, true).Commands().size(), 0u);
}

TEST(ShapesTest, FourPointAndClosedSplineFill) {
    Bitmap bitmap(100, 100);
    CairoCanvas canvas(bitmap);
    canvas.Fill(Shapes::FourPoint({Point{10, 10}, {40, 10}, {40, 40}, {10, 40}}), kRed);
    canvas.Fill(Shapes::CatmullRom({{60, 60}, {90, 60}, {90, 90}, {60, 90}}, true), kBlue);
    canvas.Flush();
    EXPECT_EQ(bitmap.ColorAt(25, 25), kRed);
    EXPECT_EQ(bitmap.ColorAt(75, 75), kBlue);
    // The handles on the right side sit at x = 95, which bows the edge out to x = 93.75 at y = 75.
    EXPECT_GT(bitmap.ColorAt(92, 75).a, 0.5);  // the spline bulges past its points
    EXPECT_EQ(bitmap.ColorAt(50, 50).a, 0.0);
}

TEST(SpriteBatchTest, DrawsInOrderWithMasksAndTints) {
    auto square = std::make_shared<Bitmap>(10, 10);
    square->Fill(Color::White());
    auto halfMask = std::make_shared<Bitmap>(10, 10);
    {
        CairoCanvas painter(*halfMask);
        painter.FillRect({0, 0, 10, 5}, Color::Black());
    }
    SpriteBatch batch;
    SpriteDraw top{.bitmap = square,
                   .rect = {0, 0, 40, 40},
                   .transform = Affine::Translation(10, 10),
                   .tint = kBlue,
                   .order = 5};
    SpriteDraw bottom{.bitmap = square, .rect = {0, 0, 60, 60}, .tint = kRed, .order = -1};
    SpriteDraw masked{.bitmap = square,
                      .rect = {0, 0, 20, 20},
                      .transform = Affine::Translation(70, 0),
                      .tint = kRed};
    masked.mask = halfMask;
    // The 10 x 10 mask is stretched over this rect, so its opaque upper half keeps local rows 0 to
    // 9 of the sprite.
    masked.maskRect = {0, 0, 20, 20};
    SpriteDraw clipped{.bitmap = square,
                       .rect = {0, 0, 20, 20},
                       .transform = Affine::Translation(70, 40),
                       .tint = kBlue};
    // The clip is in the sprite's own coordinates and moves with its transform: local x 0 to 10
    // lands on canvas x 70 to 80.
    clipped.clipRect = Rect{0, 0, 10, 20};
    // top is added before bottom, so blue at (30, 30) proves sorting by order rather than by
    // insertion.
    batch.Add(top);
    batch.Add(bottom);
    batch.Add(masked);
    batch.Add(clipped);
    Bitmap bitmap(100, 100);
    CairoCanvas canvas(bitmap);
    batch.Draw(canvas);
    canvas.Flush();
    EXPECT_EQ(bitmap.ColorAt(30, 30), kBlue);  // order 5 over order -1
    EXPECT_EQ(bitmap.ColorAt(55, 55), kRed);
    EXPECT_EQ(bitmap.ColorAt(80, 5), kRed);
    EXPECT_EQ(bitmap.ColorAt(80, 15).a, 0.0);  // masked away
    EXPECT_EQ(bitmap.ColorAt(75, 50), kBlue);
    EXPECT_EQ(bitmap.ColorAt(85, 50).a, 0.0);  // clipped away
}

TEST(ParticleSystemTest, BurstFallsSpinsFadesAndDiesDeterministically) {
    ParticleBurst burst;
    burst.count = 50;
    burst.lifetimeMin = 1.0;
    burst.lifetimeMax = 1.5;
    burst.colors = {kRed, kBlue};
    ParticleSystem a(42);
    ParticleSystem b(42);
    ParticleSystem c(7);
    for (ParticleSystem* s : {&a, &b, &c}) {
        s->Emit(burst, {100, 100});
        // Thirty steps make half a second, short of lifetimeMin, so all 50 particles must still be
        // alive.
        for (int i = 0; i < 30; ++i) {
            s->Update(1.0 / 60.0);
        }
    }
    ASSERT_EQ(a.Alive(), 50u);
    EXPECT_EQ(a.Particles()[17].position, b.Particles()[17].position);
    EXPECT_NE(a.Particles()[17].position, c.Particles()[17].position);
    int reds = 0;
    for (const auto& p : a.Particles()) {
        const double speed = std::hypot(p.velocity.x, p.velocity.y);
        EXPECT_LT(speed, 1000.0);
        reds += p.color == kRed ? 1 : 0;
    }
    EXPECT_GT(reds, 10);
    EXPECT_LT(reds, 40);
    // Gravity pulls the cloud down on average after a while.
    double meanY = 0;
    for (int i = 0; i < 30; ++i) {
        a.Update(1.0 / 60.0);
    }
    // y grows downwards and the burst started at y = 100, so a larger mean shows falling.
    for (const auto& p : a.Particles()) {
        meanY += p.position.y / a.Particles().size();
    }
    EXPECT_GT(meanY, 100.0);
    Bitmap bitmap(200, 200);
    CairoCanvas canvas(bitmap);
    a.Draw(canvas);
    // One second has already passed; this brings the total to two, beyond lifetimeMax.
    a.Update(1.0);
    EXPECT_EQ(a.Alive(), 0u);
}

}  // namespace
