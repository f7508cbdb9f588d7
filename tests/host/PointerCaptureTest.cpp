// A drag let go just outside the window: the release reaches the game, where it happened and
// while the game still has focus, even when the focus leaves with the pointer in the same
// instant (as it does on a desktop without a window manager).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TempFolder.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/host/WindowHost.h"
#include "platform/input/Input.h"

namespace {

class ReleaseWatcher : public Engine::Component {
  public:
    bool released = false;
    bool focusedAtRelease = false;
    bool lostFocus = false;
    Engine::Vector2 releasedAt;
    int framesAfter = 0;

  protected:
    void Update() override {
        if (Engine::Input::GetMouseButtonUp(0)) {
            released = true;
            focusedAtRelease = Engine::Application::isFocused();
            releasedAt = Engine::Input::mousePosition();
        }
        if (lostFocus && ++framesAfter > 2) {
            Engine::Application::Quit();
        }
    }
    void OnApplicationFocus(bool hasFocus) override { lostFocus = lostFocus || !hasFocus; }
};

void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(PointerCaptureTest, ReleaseOutsideTheWindowEndsTheDragBeforeTheFocusGoes) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_VIDEO_EGL_DRIVER", "none", 0);
    EngineTest::TempFolder folder;
    Engine::Runtime runtime(Engine::RuntimeOptions{folder.path, false, false});
    Engine::WindowHost window;
    Engine::HostOptions options;
    std::string why;
    if (!window.Open(options, why)) {
        GTEST_SKIP() << "no window: " << why;
    }
    Engine::Input::Reset();
    runtime.SetInputHook([] { Engine::Input::BeginFrame(); });  // as the game's host does
    auto* watcher = Engine::GameObject::Create("Watcher")->AddComponent<ReleaseWatcher>();
    Engine::Application::SetFocused(true);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 270;
    down.button.y = 480;
    Push(down);
    SDL_Event away{};
    away.type = SDL_MOUSEMOTION;
    away.motion.x = 600;  // past the right edge of the 540-point window
    away.motion.y = 480;
    Push(away);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.x = 600;
    Push(up);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    Push(leave);
    SDL_Event unfocus = leave;
    unfocus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(unfocus);

    Engine::InputScriptPlayer player;
    window.Run(runtime, player, options, {});
    ASSERT_TRUE(watcher->released);
    EXPECT_TRUE(watcher->focusedAtRelease);
    EXPECT_TRUE(watcher->lostFocus);
    // 600 window points of 540 is past the right edge of the 1080-unit reference width.
    EXPECT_GT(watcher->releasedAt.x, 1080.0f);
    // The pointer stays where it was last seen through the focus change.
    EXPECT_FLOAT_EQ(Engine::Input::mousePosition().x, watcher->releasedAt.x);
    Engine::Application::SetFocused(true);
}

}  // namespace
