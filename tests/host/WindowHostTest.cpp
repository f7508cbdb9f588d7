// The window host on SDL's offscreen video driver (no display needed): it sleeps while the
// game is idle and still wakes for a timed wait.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/Waits.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/host/WindowHost.h"

namespace {

// Waits in real time, then asks the game to quit.
class Sleeper : public Engine::Component {
  public:
    bool woke = false;

  protected:
    void Start() override { StartCoroutine(IEWake()); }

  private:
    Engine::Routine IEWake() {
        co_await Engine::WaitForSecondsRealtime{0.4f};
        woke = true;
        Engine::Application::Quit();
    }
};

TEST(WindowHostTest, IdleWindowSleepsUntilTheNextTimedWait) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Mesa's GL behind the offscreen driver leaves allocations in a library it unloads, which
    // the leak checker cannot tell from ours; the host draws with cairo and needs no GL.
    ::setenv("SDL_VIDEO_EGL_DRIVER", "none", 0);
    EngineTest::TempFolder folder;
    Engine::Runtime runtime(Engine::RuntimeOptions{folder.path, false, false});
    Engine::WindowHost window;
    Engine::HostOptions options;
    std::string why;
    if (!window.Open(options, why)) {
        GTEST_SKIP() << "no window: " << why;
    }
    EXPECT_EQ(window.drawableWidth(), 540);
    EXPECT_EQ(window.drawableHeight(), 960);
    auto* sleeper = Engine::GameObject::Create("Sleeper")->AddComponent<Sleeper>();
    Engine::InputScriptPlayer player;
    const auto start = std::chrono::steady_clock::now();
    window.Run(runtime, player, options, {});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(sleeper->woke);
    EXPECT_TRUE(runtime.hasQuit());
    EXPECT_GE(seconds, 0.35);
    // A frame to start, one to resume the wait; never the 24 a busy loop would draw.
    EXPECT_LE(window.framesDrawn(), 6);
}

}  // namespace
