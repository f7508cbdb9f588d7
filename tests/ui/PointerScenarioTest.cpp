// A scripted run through the headless host: taps, a slider drag, a scroll view drag with
// inertia, and a drag on a plain element, all routed by the event system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "UiFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/host/HostOptions.h"
#include "platform/host/RunHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetFactory.h"

namespace {

using namespace Engine::UI;

// Records the drag callbacks a plain element hears.
class DragProbe : public Engine::Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IPointerClickHandler {
  public:
    void OnBeginDrag(PointerEventData& e) override { log.push_back("begin " + Where(e)); }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData& e) override { log.push_back("end " + Where(e)); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    static std::string Where(const PointerEventData& e) {
        return std::to_string(static_cast<int>(e.position.x)) + "," +
               std::to_string(static_cast<int>(e.position.y));
    }
    std::vector<std::string> log;
    int drags = 0;
};

Engine::Vector2 Centre(const Engine::Component* c) {
    return c->GetComponent<RectTransform>()->ScreenRect().center();
}

std::string At(Engine::Vector2 p) {
    std::ostringstream s;
    s << p.x << ' ' << p.y;
    return s.str();
}

class PointerScenarioTest : public UiTest::UiFixture {};

TEST_F(PointerScenarioTest, ScriptedInputDrivesButtonsSliderScrollViewAndDrags) {
    WidgetFactory::EnsureEventSystem();
    Canvas* canvas = WidgetFactory::CreateCanvas("Canvas");
    Engine::Transform* root = canvas->transform();
    Image* background = WidgetFactory::CreateImage(root, "Background", {0, 0}, {0.9f, 0.93f, 1, 1});
    background->GetComponent<RectTransform>()->Stretch();
    auto* probe = background->gameObject()->AddComponent<DragProbe>();

    Button* play = WidgetFactory::CreateButton(root, "Play_Bt", "Play");
    play->GetComponent<RectTransform>()->anchoredPosition = {0, 700};
    Button* locked = WidgetFactory::CreateButton(root, "Locked_Bt", "Locked");
    locked->GetComponent<RectTransform>()->anchoredPosition = {0, 520};
    locked->SetInteractable(false);
    int playClicks = 0;
    int lockedClicks = 0;
    Engine::Subscription playHeard = play->onClick.Subscribe([&] { ++playClicks; });
    Engine::Subscription lockedHeard = locked->onClick.Subscribe([&] { ++lockedClicks; });

    Slider* slider = WidgetFactory::CreateSlider(root, "Volume_Slider", {800, 60});
    slider->GetComponent<RectTransform>()->anchoredPosition = {0, 340};
    std::vector<float> values;
    Engine::Subscription sliderHeard =
        slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    ScrollRect* scroll = WidgetFactory::CreateScrollView(root, "Levels_Scroll", {800, 700});
    scroll->GetComponent<RectTransform>()->anchoredPosition = {0, -250};
    std::vector<int> rowClicks(20, 0);
    for (int i = 0; i < 20; ++i) {
        Button* row =
            WidgetFactory::CreateButton(scroll->content->transform(), "Row" + std::to_string(i),
                                        "Level " + std::to_string(i + 1), {700, 120});
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 120;
        row->Listen(row->onClick, [&rowClicks, i] { ++rowClicks[static_cast<size_t>(i)]; });
    }
    LayoutRebuilder::RebuildAll();
    const Engine::Rect view = scroll->viewport->ScreenRect();
    const Engine::Vector2 row0 = Centre(scroll->content->transform()->GetChild(0));
    const Engine::Rect track = slider->GetComponent<RectTransform>()->ScreenRect();

    const std::string shot = std::string(LOTRIX_BUILD_DIR) + "/ui_scenario_540x960.png";
    const std::string dump = (folder.path / "scene.json").string();
    std::ostringstream script;
    script << "# taps on a live and a locked button\n"
           << "at 0.10 tap " << At(Centre(play)) << "\n"
           << "at 0.30 tap " << At(Centre(locked)) << "\n"
           << "\n"
           << "at 0.50 drag " << track.xMin() + 40 << ' ' << track.center().y << ' '
           << track.xMax() + 100 << ' ' << track.center().y << " 0.3\n"
           << "at 1.00 tap " << At(row0)
           << "\n"
           // A fast flick up: the content follows, then glides on after the release.
           << "at 1.30 drag " << view.center().x << ' ' << view.yMax() - 60 << ' '
           << view.center().x << ' ' << view.yMax() - 460 << " 0.15\n"
           << "at 3.50 drag 100 1850 500 1850 0.2\n"
           << "at 4.00 tap 100 1850\n"
           << "at 4.20 screenshot " << shot << "\n"
           << "at 4.20 dump " << dump << "\n";
    const auto scriptPath = folder.path / "input.txt";
    std::ofstream(scriptPath) << script.str();

    Engine::HostOptions options;
    options.headless = true;
    options.frames = 300;
    options.inputFile = scriptPath.string();
    ASSERT_EQ(Engine::RunHost(options, *runtime), 0);

    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(lockedClicks, 0);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 1.0f);  // dragged past the end: clamped to the maximum
    for (size_t i = 1; i < values.size(); ++i) {
        EXPECT_GE(values[i], values[i - 1]);
    }
    EXPECT_EQ(rowClicks[0], 1);  // the tap before the flick
    // The flick scrolled (the content moved up by more than the drag: inertia) and pressed
    // no row, though it started on one.
    const float moved = scroll->content->anchoredPosition.y;
    EXPECT_GT(moved, 400.0f);
    EXPECT_LE(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(std::accumulate(rowClicks.begin(), rowClicks.end(), 0), 1);
    // Clamped: never past the end of the content.
    const float room = scroll->content->rect().height - view.height;
    EXPECT_LE(moved, room + 0.5f);

    // The drag begins once the pointer is past the threshold (one frame's step of the drag),
    // ends where the drag ended; the later tap is a click again.
    ASSERT_EQ(probe->log.size(), 3u);
    const int beganAt = std::stoi(probe->log[0].substr(6));
    EXPECT_GE(beganAt, 120);
    EXPECT_LT(beganAt, 160);
    EXPECT_EQ(probe->log[1], "end 500,1850");
    EXPECT_EQ(probe->log[2], "click");
    EXPECT_GT(probe->drags, 3);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(std::filesystem::exists(dump));
}

}  // namespace
