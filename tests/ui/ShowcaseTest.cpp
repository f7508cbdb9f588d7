// A page with every widget and every world shape, drawn headless at both phone sizes into the
// build folder (ui_showcase_540x960.png, ui_showcase_1080x1920.png) for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UiFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/host/FrameCapture.h"
#include "platform/host/SceneDump.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/LineRenderer.h"
#include "platform/scene2d/ParticleEmitter.h"
#include "platform/scene2d/ShapeRenderer.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetFactory.h"
#include "render/PixelProbe.h"

namespace {

using namespace Engine::UI;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// Builds one page of world shapes and widgets, draws it without a window and checks a few telling
// pixels. BuildWorld and BuildInterface fill the scene, Step runs some frames, and CheckPicture
// then draws, saves and probes the result. The fixture keeps no state of its own, but CheckPicture
// relies on where the builders put the red circle and the title, so those places and colours must
// change together. The letterbox test uses the interface alone.
class ShowcaseTest : public UiTest::UiFixture {
  protected:
    // With the camera at the origin, a world point (x, y) lands at (540 + 100x, 960 - 100y) in
    // reference units, which is how the places below relate to the interface.
    void BuildWorld() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        // This is half the visible height: 2 x 9.6 = 19.2 world units cover the 1920 reference
        // units. The circle's place in CheckPicture depends on it.
        camera->orthographicSize = 9.6f;  // 100 reference units per world unit
        camera->backgroundColor = {0.86f, 0.91f, 0.98f, 1};

        GameObject* lot = GameObject::Create("Lot");
        lot->transform()->SetPosition({0, -2.2f, 0});
        auto* ground = lot->AddComponent<Engine::ShapeRenderer>();
        ground->size = {9.6f, 3.6f};
        ground->cornerRadius = 0.4f;
        ground->fillColor = {0.35f, 0.39f, 0.47f, 1};
        ground->outlineColor = {0.97f, 0.8f, 0.25f, 1};
        ground->outlineWidth = 0.08f;
        // Keeps the ground beneath the cars, which leave their sorting order at its default.
        ground->sortingOrder = -10;

        const char* cars[] = {"player_car", "car_2_blue", "truck_3_orange"};
        for (int i = 0; i < 3; ++i) {
            GameObject* car = GameObject::Create(std::string("Car") + std::to_string(i));
            car->transform()->SetPosition({-3.0f + i * 3.0f, -2.2f, 0});
            if (i == 2) {  // a truck parked across the lot
                car->transform()->SetLocalEulerAngles({0, 0, 90});
                car->transform()->SetLocalScale({0.75f, 0.75f, 1});
            }
            auto* sprite = car->AddComponent<Engine::SpriteRenderer>(cars[i]);
            // The natural size is read before size is set, and only its ratio is used: a sprite of
            // 100 x 200 would become 0.7 x 1.4.
            const Vector2 natural = sprite->drawSize();
            sprite->size = {1.4f * natural.x / natural.y, 1.4f};
        }

        // Makes a shape in a 1.2 x 1.2 box, which is 120 reference units across and gives the
        // circle its radius of 60. It returns the component so that the polygon and the spline can
        // add their points afterwards.
        auto shape = [](const char* name, Engine::ShapeRenderer::Kind kind, Vector2 at,
                        Color fill) {
            GameObject* object = GameObject::Create(name);
            object->transform()->SetPosition({at.x, at.y, 0});
            auto* s = object->AddComponent<Engine::ShapeRenderer>();
            s->kind = kind;
            s->size = {1.2f, 1.2f};
            s->fillColor = fill;
            return s;
        };
        // CheckPicture looks for this circle's rim against the sky, so its place, its colour and
        // the free space around it matter to the test.
        shape("Circle", Engine::ShapeRenderer::Kind::Circle, {-3.6f, -4.9f},
              {0.94f, 0.33f, 0.42f, 1});
        shape("Star", Engine::ShapeRenderer::Kind::Star, {-1.8f, -4.9f}, {1.0f, 0.82f, 0.25f, 1});
        auto* polygon = shape("Polygon", Engine::ShapeRenderer::Kind::Polygon, {0, -4.9f},
                              {0.3f, 0.7f, 0.45f, 1});
        // The corners are offsets around the object's position, within the same 0.6 reach to each
        // side as the other shapes.
        polygon->points = {{-0.6f, -0.5f}, {0.6f, -0.5f}, {0.0f, 0.6f}};
        auto* spline = shape("Water", Engine::ShapeRenderer::Kind::Spline, {1.8f, -4.9f},
                             {0.25f, 0.6f, 0.98f, 1});
        spline->points = {{-0.6f, -0.5f}, {0.6f, -0.5f}, {0.5f, 0.3f}, {0.0f, 0.6f}, {-0.5f, 0.3f}};
        GameObject* stream = GameObject::Create("Stream");
        auto* line = stream->AddComponent<Engine::LineRenderer>();
        // The object stays at the origin, so these points read as world positions: the stream runs
        // from (850, 1390) to (950, 1510) in reference units.
        line->positions = {{3.1f, -4.3f, 0}, {4.1f, -5.5f, 0}};
        line->width = 0.2f;
        line->startColor = {0.25f, 0.6f, 0.98f, 1};
        line->endColor = {0.6f, 0.85f, 1.0f, 1};

        GameObject* confetti = GameObject::Create("Confetti");
        confetti->transform()->SetPosition({0, 2.0f, 0});
        auto* emitter = confetti->AddComponent<Engine::ParticleEmitter>(7);
        emitter->sortingOrder = 50;
        emitter->burst.count = 40;
        emitter->burst.colors = {Engine::Render::Color::FromRgb(0xff4d6d),
                                 Engine::Render::Color::FromRgb(0xffd23f),
                                 Engine::Render::Color::FromRgb(0x3ec1ff)};
        emitter->Play();
    }

    // Needs nothing from BuildWorld. Most rows are placed by an offset from the canvas centre with
    // y up, so the button row at 640 has its centre at 960 - 640 = 320 on screen.
    void BuildInterface() {
        Canvas* canvas = WidgetFactory::CreateCanvas("Canvas");
        Engine::Transform* root = canvas->transform();
        Image* header =
            WidgetFactory::CreateImage(root, "Header", {1000, 200}, Color::white(), "", 40);
        // Hangs the panel 30 below the top edge, so it covers y 30 to 230. The title box in
        // CheckPicture and the pixel probed in the letterbox test both fall inside it.
        header->GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0, -30}, {1000, 200});
        header->outlineColor = {0.55f, 0.62f, 0.75f, 1};
        header->outlineWidth = 4;
        Text* title = WidgetFactory::CreateText(header->transform(), "Title_TMP",
                                                "Level 12  <sprite=0> 1250", {960, 120}, 72);
        title->font = Engine::Render::FontRole::Title;
        title->bold = true;
        // The tag <sprite=0> in the text picks an entry of this list by index, here the coin.
        title->spriteNames = {"coin"};
        title->GetComponent<RectTransform>()->anchoredPosition = {0, 20};
        Text* body = WidgetFactory::CreateText(header->transform(), "Moves_TMP",
                                               "Moves 7 · Best 9 · Zoë’s record", {960, 60}, 40);
        body->GetComponent<RectTransform>()->anchoredPosition = {0, -55};

        RectTransform* row = WidgetFactory::CreateRect(root, "Buttons", {1000, 140});
        row->anchoredPosition = {0, 640};
        auto* rowLayout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        rowLayout->spacing = 30;
        rowLayout->childAlignment = TextAnchor::MiddleCenter;
        // Without forced expansion the buttons keep their own size: 3 x 300 + 2 x 30 = 960 of the
        // 1000 available, leaving 20 at each side once centred.
        rowLayout->childForceExpandWidth = false;
        rowLayout->childForceExpandHeight = false;
        Button* normal =
            WidgetFactory::CreateButton(row->transform(), "Play_Bt", "Play", {300, 130});
        Button* pressed = WidgetFactory::CreateButton(row->transform(), "Hint_Bt", "Hint",
                                                      {300, 130}, "button_orange");
        Button* disabled = WidgetFactory::CreateButton(row->transform(), "Skip_Bt", "Skip",
                                                       {300, 130}, "button_blue");
        (void)normal;
        PointerEventData data;
        // No release follows, so the button is still held down when the picture is drawn.
        pressed->OnPointerDown(data);
        disabled->SetInteractable(false);

        Toggle* on = WidgetFactory::CreateToggle(root, "Sound_Toggle", "Sound");
        on->GetComponent<RectTransform>()->anchoredPosition = {-250, 480};
        on->SetIsOn(true);
        Toggle* off = WidgetFactory::CreateToggle(root, "Music_Toggle", "Music");
        off->GetComponent<RectTransform>()->anchoredPosition = {250, 480};

        Slider* slider = WidgetFactory::CreateSlider(root, "Volume_Slider", {800, 60});
        slider->GetComponent<RectTransform>()->anchoredPosition = {0, 370};
        slider->SetValue(0.6f);

        // This field stays empty to show its placeholder, while the next one gets text to show the
        // typed look.
        InputField* field = WidgetFactory::CreateInputField(root, "Name_Input", "Your name");
        field->GetComponent<RectTransform>()->anchoredPosition = {-180, 230};
        InputField* typed = WidgetFactory::CreateInputField(root, "Code_Input", "Code", {300, 110});
        typed->GetComponent<RectTransform>()->anchoredPosition = {330, 230};
        typed->SetText("LOT-42");

        // Fill amounts: a bar, a gauge and a pie (the free-skin progress and the wheel).
        Image* bar = WidgetFactory::CreateImage(root, "Bar_Img", {300, 60},
                                                {0.25f, 0.62f, 0.98f, 1}, "", 30);
        bar->GetComponent<RectTransform>()->anchoredPosition = {-330, 90};
        bar->type = Image::Type::Filled;
        bar->fillAmount = 0.65f;
        Image* gauge = WidgetFactory::CreateImage(root, "Gauge_Img", {60, 160},
                                                  {0.3f, 0.75f, 0.4f, 1}, "", 20);
        gauge->GetComponent<RectTransform>()->anchoredPosition = {-80, 90};
        gauge->type = Image::Type::Filled;
        gauge->fillMethod = Image::FillMethod::Vertical;
        // Fills 0.4 of the height, 64 of the 160 units. The method has to be set here because the
        // bar above keeps the default one.
        gauge->fillAmount = 0.4f;
        Image* pie =
            WidgetFactory::CreateImage(root, "Pie_Img", {160, 160}, Color::white(), "coin");
        pie->GetComponent<RectTransform>()->anchoredPosition = {100, 90};
        pie->type = Image::Type::Filled;
        pie->fillMethod = Image::FillMethod::Radial360;
        pie->fillOrigin = 2;
        // Leaves 0.7 x 360 = 252 degrees of the coin visible.
        pie->fillAmount = 0.7f;
        RectTransform* stars = WidgetFactory::CreateRect(root, "Stars", {330, 100});
        stars->anchoredPosition = {330, 90};
        auto* grid = stars->gameObject()->AddComponent<GridLayoutGroup>();
        // Three cells and two gaps take 3 x 100 + 2 x 15 = 330, exactly the width of the
        // rectangle, so larger cells or gaps would no longer fit in one row.
        grid->cellSize = {100, 100};
        grid->spacing = {15, 0};
        for (int i = 0; i < 3; ++i) {
            auto* star =
                WidgetFactory::CreateImage(stars->transform(), "Star", {100, 100}, Color::white(),
                                           i < 2 ? "star_filled" : "star_empty");
            star->preserveAspect = true;
        }

        // Six rows of 110 come to at least 660 against a view of 300, so part of the list lies
        // outside the view and has to be clipped.
        ScrollRect* scroll = WidgetFactory::CreateScrollView(root, "Levels_Scroll", {1000, 300});
        scroll->GetComponent<RectTransform>()->anchoredPosition = {0, -790};
        for (int i = 0; i < 6; ++i) {
            Button* level = WidgetFactory::CreateButton(
                scroll->content->transform(), "Level", "Level " + std::to_string(i + 1), {900, 110},
                i % 2 ? "button_blue" : "button_green");
            // Matches the height the button was created with, so a layout that goes by preferred
            // heights keeps the rows as they are.
            level->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 110;
        }
    }

    // Runs no frames, so calls in a row picture the same moment at different sizes. The scale
    // comes from the width alone, which holds for 9:16 sizes without bars. A failed ASSERT leaves
    // only this method, and the test goes on with the next size.
    void CheckPicture(int width, int height) {
        const std::string file = std::string(LOTRIX_BUILD_DIR) + "/ui_showcase_" +
                                 std::to_string(width) + "x" + std::to_string(height) + ".png";
        Engine::Render::Bitmap picture = Engine::FrameCapture::Draw(width, height);
        // WritePng returns a value only when it fails. Saving comes before the pixel checks, so
        // the picture is there to look at even if they fail.
        ASSERT_FALSE(picture.WritePng(file).has_value()) << file;
        const double s = width / 1080.0;
        // Anti-aliased edges: the red circle's rim has pixels between the circle and the sky.
        // Circle centre in reference units: (540 - 360, 960 + 490) = (180, 1450), radius 60.
        const Engine::Render::Rect rim{(180 - 70) * s, (1450 - 70) * s, 140 * s, 140 * s};
        // Neither pure colour passes: the sky has red 0.86, too low, and the circle has green
        // 0.33, too low. A mix of three quarters circle has red 0.92 and green 0.475 and is
        // counted.
        const int blended = RenderTest::CountPixels(
            picture,
            [](const Engine::Render::Color& c) { return c.r > 0.9 && c.g > 0.4 && c.g < 0.85; },
            rim);
        EXPECT_GT(blended, 8) << "no soft edge on the circle";
        // Crisp text: the title's glyph strokes reach full ink, not a smear of greys.
        const Engine::Render::Rect titleBox{60 * s, 60 * s, 960 * s, 100 * s};
        // Only nearly black pixels count, so half-covered glyph edges on the white panel are left
        // out.
        const int ink = RenderTest::CountPixels(
            picture, [](const Engine::Render::Color& c) { return c.r < 0.2 && c.g < 0.25; },
            titleBox);
        // The threshold grows with the picture's area: 200 pixels at full size, 50 at half size.
        EXPECT_GT(ink, 200 * s * s) << "the title drew no solid glyphs";
        // The letterbox bars stay outside the reference area only.
        EXPECT_EQ(picture.ColorAt(width / 2, height / 2).a, 1.0);
    }
};

TEST_F(ShowcaseTest, EveryWidgetAndShapeDrawsCleanlyAtBothPhoneSizes) {
    BuildWorld();
    BuildInterface();
    Step(20);  // the toggles start, the confetti flies a little
    CheckPicture(540, 960);
    CheckPicture(1080, 1920);

    // The scene dump places interface elements and sprites in reference units.
    const std::string dump = Engine::SceneDump::ToJson();
    // The search is for exact text, so the dump's spacing after the colon matters too. The next
    // check expects the sprite tag unexpanded, as it was given to the title.
    EXPECT_NE(dump.find("\"path\": \"Canvas/Header/Title_TMP\""), std::string::npos);
    EXPECT_NE(dump.find("\"text\": \"Level 12  <sprite=0> 1250\""), std::string::npos);
    EXPECT_NE(dump.find("\"SpriteRenderer\""), std::string::npos);
}

// The smaller ratio wins: 900 / 1080 is about 0.83, 800 / 1920 about 0.42. The reference area is
// then 450 pixels wide, with bars of 225 at each side.
TEST_F(ShowcaseTest, WideWindowLetterboxesTheReferenceArea) {
    BuildInterface();
    Step(2);
    Engine::Render::Bitmap picture = Engine::FrameCapture::Draw(900, 800);
    const Engine::Viewport viewport = Engine::Viewport::Fit(900, 800);
    EXPECT_NEAR(viewport.scale, 800.0 / 1920.0, 1e-9);
    // Bars at the sides, black; the header panel inside.
    EXPECT_EQ(picture.PixelAt(5, 400), 0xFF000000u);
    EXPECT_EQ(picture.PixelAt(894, 400), 0xFF000000u);
    // Pixel (450, 60) maps back to about (540, 144) in reference units, inside the header.
    EXPECT_NE(picture.PixelAt(450, 60), 0xFF000000u);
}

}  // namespace
