// Redrawing only what changed must give the very picture a full redraw gives. Each scripted
// scene runs frame by frame; every frame drawn through SceneRedraw (keeping its picture from
// frame to frame) is compared pixel for pixel with the same frame drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Tween.h"
#include "platform/host/SceneRedraw.h"
#include "platform/host/SceneRenderer.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/ParticleEmitter.h"
#include "platform/scene2d/ShapeRenderer.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace {

using namespace Engine;

// Runs each scripted scene on a common parking lot and draws every frame twice: SceneRedraw
// updates one long-lived bitmap, while SceneRenderer fills a new one from nothing. Lot builds the
// still world, and a scene's script adds the moving part and returns a callback that changes it
// before each step. The second test reads the Frame result directly, for a still scene, a small
// move, a new picture size and an invalidated redraw.
constexpr int kWidth = 270;
// Both sides are a quarter of the 1080 by 1920 reference, so a world unit is 25 pixels and the
// dragged car's 0.11 step is 2.75, which leaves its edges between pixels.
constexpr int kHeight = 480;

// A small parking lot: the lot, a row of cars and a score label.
struct Lot {
    // Kept so that scripts and tests can move a car after the lot is built.
    SpriteRenderer* cars[4] = {};
    UI::Canvas* canvas = nullptr;

    Lot() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>()->orthographicSize = 9.6f;
        auto* lot = GameObject::Create("Lot")->AddComponent<ShapeRenderer>();
        lot->size = {9.0f, 9.0f};
        lot->cornerRadius = 0.4f;
        lot->fillColor = {0.35f, 0.39f, 0.47f, 1};
        // Lies beneath the cars, so a car that moves away uncovers lot that has to be painted
        // again.
        lot->sortingOrder = -1;
        const char* names[] = {"car_2_a", "truck_3_b", "player_car", "car_2_blue"};
        for (int i = 0; i < 4; ++i) {
            GameObject* car = GameObject::Create(std::string("Car ") + std::to_string(i));
            car->transform()->SetPosition({-3.0f + 2.0f * i, 1.0f - i, 0});
            // A turned car covers 1.3 by 2.6 units instead of 2.6 by 1.3, so its redraw box must
            // follow the rotation.
            if (i % 2 == 1) {
                car->transform()->SetLocalEulerAngles({0, 0, 90});
            }
            cars[i] = car->AddComponent<SpriteRenderer>(names[i]);
            cars[i]->size = {2.6f, 1.3f};
        }
        canvas = UI::WidgetFactory::CreateCanvas("Canvas");
        UI::WidgetFactory::CreateText(canvas->transform(), "Moves", "Moves 0", {400, 90}, 48)
            ->GetComponent<UI::RectTransform>()
            ->Place({0.5f, 1}, {0, -80}, {400, 90});
    }
};

struct Scene {
    const char* name;
    int frames;
    // Builds the scene's moving part on the lot; returns what to do before frame `i`.
    std::function<std::function<void(int)>(Lot&)> script;
};

const Scene kScenes[] = {
    {"a car dragged across the lot", 40,
     [](Lot& lot) {
         // The callback outlives this call but holds only a reference, so the caller must keep the
         // Lot alive while it uses the callback. By frame 39 the car has gone from x -3 to 1.29,
         // passing across the turned car 1.
         return std::function<void(int)>([&lot](int i) {
             lot.cars[0]->transform()->SetPosition({-3.0f + 0.11f * i, 1.0f, 0});
         });
     }},
    {"the tutorial hand gliding over a car", 45,
     [](Lot&) {
         GameObject* hand = GameObject::Create("Tutorial Hand");
         auto* sprite = hand->AddComponent<SpriteRenderer>("hand_pointer");
         sprite->size = {1.2f, 1.2f};
         sprite->sortingOrder = 10;
         return std::function<void(int)>([hand](int i) {
             const float t = static_cast<float>(i % 30) / 30.0f;
             // Eases in and out from x -2 to almost 1, then wraps: frame 29 is at about 0.99 and
             // frame 30 is back at -2. That jump makes the old and new places lie far apart in a
             // single frame.
             hand->transform()->SetPosition({-2.0f + 3.0f * t * t * (3 - 2 * t), -1.5f, 0});
         });
     }},
    {"a panel opening over the lot", 40,
     [](Lot& lot) {
         UI::Image* panel = UI::WidgetFactory::CreateImage(
             lot.canvas->transform(), "Win Panel", {700, 500}, Color{1, 0.9f, 0.6f, 1}, "", 40);
         // A child of the panel, so the text changes size on screen although only its parent's
         // scale is animated.
         UI::WidgetFactory::CreateText(panel->transform(), "Title", "Level complete!", {600, 100},
                                       56);
         panel->transform()->SetLocalScale({0.2f, 0.2f, 1});
         panel->gameObject()->SetActive(false);
         return std::function<void(int)>([panel, &lot](int i) {
             if (i == 5) {
                 panel->gameObject()->SetActive(true);
                 // 0.4 s is about 24 frames, so the panel is at rest again by frame 30, when the
                 // label alone changes.
                 Tween::Scale(panel->transform(), 1.0f, 0.4f);
             }
             if (i == 30) {
                 lot.canvas->transform()->Find("Moves")->GetComponent<UI::Text>()->SetText(
                     "Moves 12");
             }
         });
     }},
    {"confetti falling over the lot", 50,
     [](Lot&) {
         auto* confetti = GameObject::Create("Confetti")->AddComponent<ParticleEmitter>(7);
         confetti->sortingOrder = 20;
         confetti->burst.count = 30;
         return std::function<void(int)>([confetti](int i) {
             // The first three frames pass with no particles, so the burst appears over a picture
             // that is already kept.
             if (i == 3) {
                 confetti->EmitAt(confetti->burst, {540, 600});
             }
         });
     }},
};

// Counts exact mismatches with no tolerance. Both bitmaps must have the same size, since the loops
// follow the first one's bounds.
int DifferentPixels(const Render::Bitmap& a, const Render::Bitmap& b) {
    int different = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            different += a.PixelAt(x, y) != b.PixelAt(x, y) ? 1 : 0;
        }
    }
    return different;
}

TEST(PartialRedrawTest, EveryPartialFrameMatchesAFullRedrawOfTheSameFrame) {
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        Runtime runtime(RuntimeOptions{{}, false, false});
        Lot lot;
        const std::function<void(int)> before = scene.script(lot);
        // Lives as long as the kept bitmap: a partial draw relies on what both hold from the frame
        // before.
        SceneRedraw redraw;
        Render::Bitmap kept(kWidth, kHeight);
        int partial = 0;
        int unchanged = 0;
        for (int i = 0; i < scene.frames; ++i) {
            // Runs before the step, so the change is part of the frame that both drawings then
            // show.
            before(i);
            runtime.Step(1.0f / 60);
            const SceneRedraw::Frame frame = redraw.Draw(kept);
            partial += !frame.full && !frame.drawn.Empty() ? 1 : 0;
            unchanged += frame.drawn.Empty() ? 1 : 0;
            Render::Bitmap whole(kWidth, kHeight);
            {
                // The inner block flushes the canvas and ends it before the pixels are read.
                Render::CairoCanvas canvas(whole);
                SceneRenderer::Render(canvas, kWidth, kHeight);
                canvas.Flush();
            }
            const int different = DifferentPixels(kept, whole);
            // Stops at the first wrong frame, because later ones are painted over the same kept
            // picture and would repeat its error.
            ASSERT_EQ(different, 0) << "frame " << i << " (" << (frame.full ? "full" : "partial")
                                    << ", box " << frame.drawn.x0 << "," << frame.drawn.y0 << " "
                                    << frame.drawn.Width() << "x" << frame.drawn.Height() << ")";
        }
        // The comparison means something only if frames were in fact drawn in part.
        EXPECT_GT(partial, 0);
        Tween::KillAll();
    }
}

TEST(PartialRedrawTest, StillFrameRedrawsNothingAndResizeRedrawsAll) {
    Runtime runtime(RuntimeOptions{{}, false, false});
    Lot lot;
    runtime.Step(1.0f / 60);
    SceneRedraw redraw;
    Render::Bitmap picture(kWidth, kHeight);
    EXPECT_TRUE(redraw.Draw(picture).full);
    runtime.Step(1.0f / 60);
    // Nothing changed since the first draw, so the box is empty.
    EXPECT_TRUE(redraw.Draw(picture).drawn.Empty());

    // One car moved a little: a box around its old and new place, well inside the picture.
    lot.cars[2]->transform()->SetPosition({1.2f, -1.0f, 0});
    runtime.Step(1.0f / 60);
    const SceneRedraw::Frame moved = redraw.Draw(picture);
    EXPECT_FALSE(moved.full);
    EXPECT_GT(moved.drawn.Area(), 0);
    // The car is about 65 by 33 pixels and moves 5, so old and new place together need some 2,300
    // pixels, far below the limit of 32,400.
    EXPECT_LT(moved.drawn.Area(), kWidth * kHeight / 4);

    Render::Bitmap larger(kWidth * 2, kHeight * 2);
    EXPECT_TRUE(redraw.Draw(larger).full);
    // Without this the next draw would find the same size and an unchanged scene, so a full frame
    // shows that the call took effect.
    redraw.Invalidate();
    EXPECT_TRUE(redraw.Draw(larger).full);
}

}  // namespace
