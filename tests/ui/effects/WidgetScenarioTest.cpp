// The snapping scroll view driven by pointer drags through the event system, and the pointer
// sparkle and test-only widgets in the booted game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parking/LevelScenario.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIParticleSystem.h"
#include "platform/ui/WidgetFactory.h"
#include "ui/Element/Test/UITestOnly.h"
#include "ui/MyScrollSnapRect.h"
#include "ui/Other/Effect/UIEffectMouse.h"
#include "ui/UiFixture.h"

namespace UiTest {
namespace {

using namespace Engine::UI;

// Five pages of 800 side by side, 20 apart, in an 800-wide view; the last two are never a stop.
class SnapScroll : public UiFixture {
  protected:
    void SetUp() override {
        WidgetFactory::EnsureEventSystem();
        Canvas* canvas = WidgetFactory::CreateCanvas("UICanvas");
        RectTransform* view = WidgetFactory::CreateRect(canvas->transform(), "Pages", {800, 600});
        snap = view->gameObject()->AddComponent<MyScrollSnapRect>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        view->gameObject()->AddComponent<RectMask2D>();
        content = WidgetFactory::CreateRect(view->transform(), "Content", {0, 600});
        // With anchor and pivot on the left edge, anchoredPosition.x is minus the scroll offset: 0
        // on page 0, -820 on page 1, -1640 on page 2. The tests tell the resting place from this
        // value, so another pivot would shift each expected number.
        content->anchorMin = content->anchorMax = {0.0f, 0.5f};
        content->pivot = {0.0f, 0.5f};
        auto* row = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        row->spacing = 20;
        row->childForceExpandWidth = false;
        // The content is created 0 wide and takes the row's preferred width: five pages of 800 and
        // four gaps of 20 make 4080.
        content->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 5; ++i) {
            WidgetFactory::CreateImage(content->transform(), "Page " + std::to_string(i),
                                       {800, 600}, Engine::Color{0.2f * i, 0.5f, 0.8f, 1.0f});
        }
        scroll->content = content;
        scroll->horizontal = true;
        scroll->vertical = false;
        // Collects the page of each finished snap in order, so a test can compare where the view
        // says it landed with where it is.
        snap->Listen(snap->onLerpPositionDone, [this](int page) { done.push_back(page); });
        Step(2);
    }
    // A finger on the view's middle moved `dx` sideways over a few frames, then lifted.
    void Swipe(float dx) {
        const Engine::Vector2 from{540, 960};
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, from);
        Step();
        // The drag is spread over six frames, as a finger would make it: for dx = -30 the pointer
        // is 5, 10, ... 30 px left of the start.
        for (int i = 1; i <= 6; ++i) {
            Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Move,
                                        from + Engine::Vector2{dx * i / 6.0f, 0});
            Step();
        }
        // The finger lifts where the last move left it, so the release adds no distance of its own
        // to the swipe.
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, from + Engine::Vector2{dx, 0});
        Step();
        // The snap runs on after the finger lifts. The loop ends with it, or after 180 frames, so
        // a snap that never finishes fails the check below instead of hanging the test.
        for (int frame = 0; frame < 180 && snap->IsLerp(); ++frame) {
            Step();
        }
        // A fatal assertion in a helper leaves only the helper: the calling test is marked failed
        // but goes on with its next line.
        ASSERT_FALSE(snap->IsLerp());
    }

    MyScrollSnapRect* snap = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> done;
};

TEST_F(SnapScroll, ASwipeOfThirtyTurnsThePageOneOfTwentySnapsBack) {
    EXPECT_TRUE(snap->IsHorizontal());
    // A negative dx pulls the content left, towards the next page. 20 px and 30 px lie on either
    // side of the turning distance, so the first swipe returns to x = 0 and the second goes on to
    // -(800 + 20) = -820.
    Swipe(-20);
    EXPECT_EQ(snap->GetCurrentChild(), 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0.0f);
    Swipe(-30);
    EXPECT_EQ(snap->GetCurrentChild(), 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -820.0f);
    Swipe(30);
    EXPECT_EQ(snap->GetCurrentChild(), 0);
    // The last finished snap must have reported page 0. It relies on the earlier swipes having
    // filled the list, as back() needs at least one entry.
    EXPECT_EQ(done.back(), 0);
}

TEST_F(SnapScroll, NeverRestsBeyondTheLastSnapPage) {
    // Four swipes, each long enough to turn a page, go 0 to 1, 1 to 2, and then twice stay on 2,
    // whose offset is 2 x 820 = 1640.
    for (int i = 0; i < 4; ++i) {
        Swipe(-40);
    }
    EXPECT_EQ(snap->GetCurrentChild(), 2);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1640.0f);
    // A direct jump obeys the same limit as a swipe: page 4 exists but becomes 2. No frame is
    // stepped before the checks, so the position has to be right at once.
    snap->SetPosition(4);
    EXPECT_EQ(snap->GetCurrentChild(), 2);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1640.0f);
}

class BootedWidgets : public ParkingTest::LevelScenario {};

// The sparkle streams from the finger while it is down and stops when it lifts; the test-only
// widget hides outside test mode.
TEST_F(BootedWidgets, TheSparkleFollowsThePointerAndTestWidgetsHide) {
    Boot(1);
    auto* mouse = MyManager::UI::Other::Effect::UIEffectMouse::Instance();
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->Active());
    UIParticleSystem* sparkle = mouse->_particleSystem.Get();
    ASSERT_NE(sparkle, nullptr);
    const Engine::Vector2 from{200, 1500};
    Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, from);
    Step();
    // Moves 30 px across and -10 in y each frame, from (200, 1500) to (800, 1300), which is also
    // where the finger is lifted further down.
    for (int i = 1; i <= 20; ++i) {
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Move,
                                    from + Engine::Vector2{30.0f * i, -10.0f * i});
        Step();
    }
    EXPECT_TRUE(sparkle->isEmitting());
    EXPECT_GT(sparkle->aliveCount(), 10u);
    // The picture is taken while the finger is still down and particles are alive. It is there to
    // be looked at; nothing here compares it.
    const std::filesystem::path dir = std::filesystem::path(LOTRIX_BUILD_DIR) / "effects";
    std::filesystem::create_directories(dir);
    Engine::FrameCapture::WritePng(dir / "pointer_sparkle_540x960.png", 540, 960);
    Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, from + Engine::Vector2{600, -200});
    Step();
    EXPECT_FALSE(sparkle->isEmitting());
    // Lifting the finger ends the emission, but particles already in the air live out their time.
    // The 60 frames let the last of them go.
    Step(60);
    EXPECT_EQ(sparkle->aliveCount(), 0u);

    Engine::GameObject* widget = WidgetFactory::CreateRect(nullptr, "DebugOnly")->gameObject();
    widget->AddComponent<MyManager::UI::Element::Test::UITestOnly>();
    Step();
    EXPECT_FALSE(widget->activeSelf());
    // The frame-rate read-out hides too (the scene is in debug mode, not test mode).
    Engine::GameObject* effects = Engine::GameObject::Find("GameManager/EffectCanvas");
    ASSERT_NE(effects, nullptr);
    // Raised by an active child of that name only; one that exists but is switched off leaves it
    // false.
    bool readOutShown = false;
    for (int i = 0; i < effects->transform()->childCount(); ++i) {
        const Engine::GameObject* child = effects->transform()->GetChild(i)->gameObject();
        readOutShown |= child->name() == "UIQualityInfomation" && child->activeSelf();
    }
    EXPECT_FALSE(readOutShown);
}

}  // namespace
}  // namespace UiTest
