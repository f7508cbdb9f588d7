// The pointer relay: interface leftovers become the play field's mouse events, and pointer
// positions become world points through the play field's and the interface's cameras.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TempFolder.h"
#include "platform/input/Input.h"
#include "platform/scene2d/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"
#include "presentation/MyListener/Mouse/MyMouseListener.h"
#include "presentation/MyListener/Mouse/MyMouseTriggerEvent.h"

namespace {

using MyManager::MyListener::Mouse::MyMouseListener;
using MyManager::MyListener::Mouse::MyMouseTriggerEvent;

// Each test gets its own runtime, but the input state and the console switch are static, so they
// are reset on both sides of a test to keep one test's pointer from reaching the next.
class MyMouseListenerTest : public ::testing::Test {
  protected:
    // The members are built before this body, so the folder path is ready for the runtime. The log
    // is subscribed here, before any component exists, so that messages sent while a component is
    // being added are kept as well.
    MyMouseListenerTest() {
        Engine::Input::Reset();
        runtime.emplace(Engine::RuntimeOptions{folder.path, false, false});
        runtime->SetInputHook([] { Engine::Input::BeginFrame(); });
        Engine::Debug::SetConsoleEnabled(false);
        log = Engine::Debug::messageReceived().Subscribe(
            [this](const Engine::LogEntry& e) { messages.push_back(e.message); });
    }
    // The log token goes first, so nothing logged during shutdown reaches the message list. The
    // runtime is then ended by hand while its folder still exists.
    ~MyMouseListenerTest() override {
        log = {};
        runtime.reset();
        Engine::Debug::SetConsoleEnabled(true);
        Engine::Input::Reset();
    }

    Engine::Camera* MakeCamera(const char* name, Engine::Vector3 at, float size, bool main) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        if (main) {
            // The tag and position are set before the camera component is added, so the camera
            // starts out with both in place.
            object->SetTag("MainCamera");
        }
        object->transform()->SetPosition(at);
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->orthographicSize = size;
        return camera;
    }

    // A full-screen clear element at the back of the interface, as the play screen has.
    MyMouseTriggerEvent* MakeTrigger() {
        Engine::UI::WidgetFactory::EnsureEventSystem();
        auto* canvas = Engine::UI::WidgetFactory::CreateCanvas("Canvas");
        auto* back = Engine::UI::WidgetFactory::CreateImage(canvas->transform(), "Touch", {0, 0},
                                                            Engine::Color::clear());
        back->GetComponent<Engine::UI::RectTransform>()->Stretch();
        return back->gameObject()->AddComponent<MyMouseTriggerEvent>();
    }

    // Queues one event and runs one frame of 1/60 s, so a press and its release are handled in
    // separate frames, in the order of the calls.
    void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 at) {
        Engine::Input::QueuePointer(kind, at);
        runtime->Step(1.0f / 60.0f);
    }

    // Declared before the runtime because members are destroyed in reverse order: the folder must
    // outlive the runtime that uses its path.
    EngineTest::TempFolder folder;
    std::optional<Engine::Runtime> runtime;
    Engine::Subscription log;
    std::vector<std::string> messages;
};

TEST_F(MyMouseListenerTest, PointerEventsTheInterfaceLeavesReachTheSixEvents) {
    MakeCamera("Main Camera", {0, 0, -10}, 5, true);
    // The camera is made first because the listener looks for its cameras while it is being added.
    auto* listener = Engine::GameObject::Create("MyMouseListener")->AddComponent<MyMouseListener>();
    ASSERT_EQ(MyMouseListener::Instance(), listener);
    MakeTrigger();
    // A button over the touch area keeps its own presses.
    auto* button = Engine::UI::WidgetFactory::CreateButton(
        Engine::GameObject::Find("Canvas")->transform(), "Hint_Bt", "Hint");
    int clicks = 0;
    Engine::Subscription buttonHeard = button->onClick.Subscribe([&] { ++clicks; });

    std::vector<std::string> heard;
    // Keeps the subscriptions alive to the end of the test. It is declared after the list they
    // write to, so they are dropped before that list is.
    std::vector<Engine::Subscription> tokens;
    // The assertion returns from this lambda only: a missing event fails the test, but the
    // remaining events are still subscribed.
    auto listen = [&](MyMouseListener::MouseEvent* event, const char* name) {
        ASSERT_NE(event, nullptr);
        tokens.push_back(event->Subscribe([&heard, name] { heard.push_back(name); }));
    };
    listen(listener->OnMouseDownEvent(), "down");
    listen(listener->OnMouseUpEvent(), "up");
    listen(listener->OnMouseClickEvent(), "click");
    listen(listener->OnMouseBeginDragEvent(), "begin");
    listen(listener->OnMouseDragEvent(), "drag");
    listen(listener->OnMouseEndDragEvent(), "end");

    using Kind = Engine::PointerEvent::Kind;
    // Press and release at one spot count as a click, and the click arrives after the up event.
    Pointer(Kind::Down, {200, 1500});
    Pointer(Kind::Up, {200, 1500});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));

    heard.clear();
    // The first move of 100 pixels raises both begin and drag, the second only drag. After a drag
    // the release gives up and then end, with no click.
    Pointer(Kind::Down, {200, 1500});
    Pointer(Kind::Move, {300, 1500});
    Pointer(Kind::Move, {400, 1500});
    Pointer(Kind::Up, {400, 1500});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));

    heard.clear();
    // The button is created after the touch image and so lies above it. Counting its click shows
    // the press was delivered there rather than lost.
    Pointer(Kind::Down, {540, 960});  // on the button
    Pointer(Kind::Up, {540, 960});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(clicks, 1);
}

TEST_F(MyMouseListenerTest, WorldPointsGoThroughEachCamera) {
    // The orthographic size is half the visible height: 2 * 9.6 = 19.2 units over 1920 reference
    // pixels gives 100 pixels per unit.
    Engine::Camera* main = MakeCamera("Main Camera", {2, 1, -10}, 9.6f, true);
    // Left without the main tag, so it is not picked up until the test hands it over.
    Engine::Camera* ui = MakeCamera("UI Camera", {0, 0, -100}, 4.8f, false);
    auto* object = Engine::GameObject::Create("MyMouseListener");
    auto* listener = object->AddComponent<MyMouseListener>();  // cameras unset: both the main one
    EXPECT_EQ(listener->MainCam(), main);
    EXPECT_EQ(listener->UiCam(), main);
    EXPECT_EQ(listener->UiCamm_Trans(), main->transform());

    // The screen centre is (540, 960), so this pointer is 100 pixels to the right and 100 above
    // it. That is one unit each way, and (2, 1) becomes (3, 2).
    Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Move, {640, 860});
    runtime->Step(1.0f / 60.0f);
    // 100 reference units per world unit around the camera at (2, 1); screen y grows down.
    const Engine::Vector3 world = MyMouseListener::GetMouse_WorldPoint_Handle();
    EXPECT_NEAR(world.x, 3.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_NEAR(world.z, -20.0f, 1e-4f);  // the screen point at the camera's own depth
    // The static getter also stores its result in the instance, so the field and the returned
    // value must agree.
    EXPECT_EQ(listener->_mouseWorldPoint, world);
    EXPECT_EQ(MyMouseListener::GetMouseUI_WorldPoint_Handle(), world);  // no interface camera
    EXPECT_EQ(MyMouseListener::GetMouse_ScreenPoint_Handle(), (Engine::Vector3{640, 860, 0}));

    // This camera shows 9.6 units over 1920 pixels and stands at the origin in x and y, so the
    // same 100 pixel offset is 100 / 200 = 0.5.
    listener->SetUiCam(ui);
    const Engine::Vector3 onUi = MyMouseListener::GetMouseUI_WorldPoint_Handle();
    EXPECT_NEAR(onUi.x, 0.5f, 1e-4f);  // 200 units per world unit
    EXPECT_NEAR(onUi.y, 0.5f, 1e-4f);
    EXPECT_EQ(listener->_mouseUIWorldPoint, onUi);
}

TEST_F(MyMouseListenerTest, MissingCamerasAreReported) {
    // No camera exists, and no frame is run before the checks: both messages must come from adding
    // the component itself.
    auto* listener = Engine::GameObject::Create("MyMouseListener")->AddComponent<MyMouseListener>();
    EXPECT_EQ(listener->MainCam(), nullptr);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "mainCam == null"), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "uiCam == null"), messages.end());
    // Without a camera the getter falls back to the zero vector.
    EXPECT_EQ(MyMouseListener::GetMouse_WorldPoint_Handle(), Engine::Vector3{});
}

TEST_F(MyMouseListenerTest, DestroyingTheListenerDropsItsEventsAndInstance) {
    MakeCamera("Main Camera", {0, 0, -10}, 5, true);
    auto* listener = Engine::GameObject::Create("MyMouseListener")->AddComponent<MyMouseListener>();
    // A shared pointer to the event keeps it alive after its owner is gone, so its state can still
    // be examined.
    std::shared_ptr<Engine::Event<>> down = listener->_onMouseDownEvent;
    int calls = 0;
    Engine::Subscription token = down->Subscribe([&] { ++calls; });
    Engine::Object::Destroy(listener->gameObject());
    // Destruction is given one frame to take effect before the results are checked.
    runtime->Step(1.0f / 60.0f);
    EXPECT_EQ(MyMouseListener::Instance(), nullptr);
    EXPECT_EQ(down->Count(), 0u);  // listeners cleared even for someone still holding it
    // The token is still held here, so silence proves that the event itself let go of its
    // subscribers.
    down->Raise();
    EXPECT_EQ(calls, 0);
}

TEST_F(MyMouseListenerTest, TriggerWithoutListenerChangesNothingAndWarnsOnlyWhenDebugging) {
    MyMouseTriggerEvent* trigger = MakeTrigger();
    // The handlers are called directly with default event data, so neither a pointer nor a frame
    // is needed.
    Engine::UI::PointerEventData data;
    trigger->OnPointerDown(data);
    trigger->OnEndDrag(data);
    const auto warned = [&] {
        // Counts exact matches only, so other log lines don't disturb the result.
        return std::count(messages.begin(), messages.end(), "(MyMouseListener.Instance) == null");
    };
    EXPECT_EQ(warned(), 0);  // no game manager: debugging is off

    // The manager appears after the trigger and after two silent calls, so the debug flag has to
    // be looked up on each call. Two more calls then give exactly two warnings.
    auto* manager =
        Engine::GameObject::Create("GameManager")->AddComponent<MyManager::GameManager>();
    manager->_isEnable_Debug = true;
    trigger->OnPointerClick(data);
    trigger->OnDrag(data);
    EXPECT_EQ(warned(), 2);
}

}  // namespace
