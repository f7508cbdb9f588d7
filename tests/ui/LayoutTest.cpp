// Layout groups place their children; a content size fitter grows with them.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/WidgetFactory.h"

namespace {

using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;
using Engine::UI::WidgetFactory;

class LayoutTest : public UiTest::UiFixture {
  protected:
    // The expected coordinates in the tests take the group as centred on a 1080 by 1920 screen: a
    // width of 600 starts at (1080 - 600) / 2 = 240.
    RectTransform* Box(float w, float h) {
        auto* canvas = WidgetFactory::CreateCanvas("Canvas");
        return WidgetFactory::CreateRect(canvas->transform(), "Group", {w, h});
    }
};

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    RectTransform* group = Box(600, 1000);  // screen x 240..840, y 460..1460
    auto* layout = group->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the rows start 20 in from the left, lose 20 on each
    // side and begin 30 down.
    layout->padding = {20, 20, 30, 0};
    layout->spacing = 10;
    layout->childControlWidth = true;
    // Without forced expansion the rows keep their own heights and the spare room stays below
    // them.
    layout->childForceExpandHeight = false;
    std::vector<RectTransform*> rows;
    for (float h : {100.0f, 50.0f, 80.0f}) {
        rows.push_back(WidgetFactory::CreateRect(group->transform(), "Row", {10, h}));
    }
    Engine::UI::LayoutRebuilder::RebuildAll();
    // The group's top is 460, so the rows start at 460 + 30 = 490, then 490 + 100 + 10 = 600, then
    // 600 + 50 + 10 = 660.
    const float tops[] = {490, 600, 660};
    for (size_t i = 0; i < rows.size(); ++i) {
        const Engine::Rect r = rows[i]->ScreenRect();
        EXPECT_NEAR(r.y, tops[i], 0.01f) << i;
        EXPECT_NEAR(r.x, 260, 0.01f) << i;
        EXPECT_NEAR(r.width, 560, 0.01f) << i;  // width controlled and expanded
    }
    // Three rows have two gaps of 10, which is the final 20; the bottom padding is 0.
    EXPECT_NEAR(layout->PreferredSize().y, 30 + 100 + 50 + 80 + 20, 0.01f);
}

TEST_F(LayoutTest, HorizontalGroupShareSpareRoomByFlexibleWeight) {
    RectTransform* group = Box(1000, 200);
    auto* layout = group->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    // With this off, spare width goes by flexible weight alone. 1000 - 200 - 100 - 20 leaves 680,
    // and Grow, the only child with a weight, takes it all: 100 + 680 = 780.
    layout->childForceExpandWidth = false;
    layout->spacing = 20;
    RectTransform* fixed = WidgetFactory::CreateRect(group->transform(), "Fixed", {200, 50});
    fixed->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredWidth = 200;
    RectTransform* grow = WidgetFactory::CreateRect(group->transform(), "Grow", {100, 50});
    auto* element = grow->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    element->preferredWidth = 100;
    element->flexibleWidth = 1;
    RectTransform* hidden = WidgetFactory::CreateRect(group->transform(), "Ignored", {100, 50});
    // An ignored child gets neither room nor a gap, so only one spacing of 20 is subtracted from
    // the width.
    hidden->gameObject()->AddComponent<Engine::UI::LayoutElement>()->ignoreLayout = true;
    Engine::UI::LayoutRebuilder::RebuildAll();
    EXPECT_NEAR(fixed->ScreenRect().width, 200, 0.01f);
    EXPECT_NEAR(grow->ScreenRect().width, 1000 - 200 - 20, 0.01f);
    EXPECT_NEAR(grow->ScreenRect().x, 40 + 220, 0.01f);
    EXPECT_NEAR(grow->ScreenRect().height, 200, 0.01f);
    EXPECT_NEAR(hidden->ScreenRect().width, 100, 0.01f);  // left where it was
}

TEST_F(LayoutTest, GridFillsRowsAndContentFitterGrowsWithThem) {
    RectTransform* group = Box(700, 100);
    // With anchors and pivot on the top edge, a change of height by the fitter leaves the top at y
    // 0, where the first cell is expected.
    group->anchorMin = group->anchorMax = group->pivot = {0.5f, 1.0f};  // grows downwards
    auto* grid = group->gameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->cellSize = {200, 150};
    grid->spacing = {20, 30};
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = group->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->verticalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(WidgetFactory::CreateRect(group->transform(), "Cell"));
    }
    Engine::UI::LayoutRebuilder::RebuildAll();
    // A fourth column would need 4 * 200 + 3 * 20 = 860. Seven cells in three columns take three
    // rows, which gives the height checked next.
    EXPECT_EQ(grid->ColumnCount(7), 3);  // 3 * 200 + 2 * 20 = 640 fits in 700
    EXPECT_NEAR(group->rect().height, 3 * 150 + 2 * 30, 0.01f);
    const Engine::Rect first = cells[0]->ScreenRect();
    const Engine::Rect fifth = cells[4]->ScreenRect();
    const Engine::Rect last = cells[6]->ScreenRect();
    // The group starts at (1080 - 700) / 2 = 190, and the centred block leaves (700 - 640) / 2 =
    // 30 on each side.
    EXPECT_NEAR(first.x, 190 + 30, 0.01f);  // block of 640 centred in 700
    EXPECT_NEAR(first.y, 0, 0.01f);
    // Cells fill row by row, so index 4 is the second column of the second row: 200 + 20 across
    // and 150 + 30 down. Index 6 opens the third row, 2 * 180 = 360 down.
    EXPECT_NEAR(fifth.x - first.x, 220, 0.01f);
    EXPECT_NEAR(fifth.y - first.y, 180, 0.01f);
    EXPECT_NEAR(last.y - first.y, 360, 0.01f);
}

}  // namespace
