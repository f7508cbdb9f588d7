// Where anchors, pivots and sizes put an element on the 1080 x 1920 reference screen.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::WidgetFactory;

// Places elements on a 1080 x 1920 canvas and compares their screen rectangles with figures worked
// out by hand. The tests set anchors, offsets or scale on elements made by WidgetFactory, then
// read the result back through ScreenRect, the hit tests or rect. Layout input has y growing up
// while screen rectangles have y growing down from the top left, so the expected values flip the
// vertical axis.
class RectTransformTest : public UiTest::UiFixture {};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

TEST_F(RectTransformTest, AnchorsPivotsAndSizesPlaceElementsOnScreen) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect screen;  // reference units, top left origin
    };
    // A size is the anchor span plus sizeDelta, and position moves the pivot away from the anchor.
    // For the bottom bar the width is 1080 - 100 = 980, its bottom edge sits 40 up and its top 190
    // up, so the screen y is 1920 - 190 = 1730.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {440, 910, 200, 100}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {300, 120}, {10, 20, 300, 120}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-100, 150}, {50, 1730, 980, 150}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -80},
         {20, 40, 1040, 1840}},
        {"pivot right, moved up",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {-30, 100},
         {400, 200},
         {650, 760, 400, 200}},
    };
    auto* canvas = WidgetFactory::CreateCanvas("Canvas");
    for (const Case& c : cases) {
        // Names the case in a failure, since ExpectRect's own lines are the same for each of them.
        SCOPED_TRACE(c.what);
        RectTransform* rt = WidgetFactory::CreateRect(canvas->transform(), c.what);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->ScreenRect(), c.screen.x, c.screen.y, c.screen.width, c.screen.height);
    }
}

TEST_F(RectTransformTest, ChildrenFollowParentScaleAndHitTestsInvertIt) {
    auto* canvas = WidgetFactory::CreateCanvas("Canvas");
    RectTransform* panel = WidgetFactory::CreateRect(canvas->transform(), "Panel", {600, 400});
    RectTransform* child = WidgetFactory::CreateRect(panel->transform(), "Child");
    // The 600 x 400 panel sits centred at (240, 760), so margins of 50 leave a child of 500 x 300
    // at (290, 810).
    child->Stretch(50, 50, 50, 50);
    ExpectRect(child->ScreenRect(), 290, 810, 500, 300);

    // A pressed button shrinks about its pivot; its children shrink with it.
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    ExpectRect(child->ScreenRect(), 415, 885, 250, 150);
    EXPECT_TRUE(child->ContainsScreenPoint({420, 890}));
    // This point lies inside the unscaled child, which began at x 290, but left of the shrunken
    // one, which begins at 415.
    EXPECT_FALSE(child->ContainsScreenPoint({300, 890}));

    Vector2 local;
    ASSERT_TRUE(child->ScreenPointToLocal({540, 960}, local));
    EXPECT_NEAR(local.x, 0.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
    // Screen y grows down, the element's own y up.
    ASSERT_TRUE(child->ScreenPointToLocal({540, 900}, local));
    // The point is 60 above the centre on screen, and undoing the scale of 0.5 makes that 120 in
    // the child's own units.
    EXPECT_NEAR(local.y, 120.0f, 0.01f);

    // A scale of zero has no inverse, so even the point at the centre must count as a miss.
    panel->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_FALSE(child->ContainsScreenPoint({540, 960}));
}

TEST_F(RectTransformTest, OffsetsKeepTheOppositeEdge) {
    auto* canvas = WidgetFactory::CreateCanvas("Canvas");
    RectTransform* rt = WidgetFactory::CreateRect(canvas->transform(), "Bar");
    rt->Stretch();
    rt->SetOffsetMin({100, 0});
    ExpectRect(rt->ScreenRect(), 100, 0, 980, 1920);
    rt->SetOffsetMax({-80, -20});
    ExpectRect(rt->ScreenRect(), 100, 20, 900, 1900);
    // Axis 1 is the vertical one. The anchors still span the full 1920, so the height comes out at
    // 500 only if sizeDelta.y makes up the difference of -1420.
    rt->SetSizeWithCurrentAnchors(1, 500);
    EXPECT_NEAR(rt->rect().height, 500.0f, 0.01f);
}

}  // namespace
