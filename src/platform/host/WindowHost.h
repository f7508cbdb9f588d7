#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Subscription.h"
#include "platform/host/HostOptions.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace Engine {

class Runtime;
class InputScriptPlayer;

// The desktop window: a resizable portrait SDL2 window (high-DPI aware, vsync) the scene is
// drawn into through cairo. Mouse and touch become pointer events, Escape and the back key
// the Cancel action; focus, minimise and close reach the runtime. When nothing animates and
// no input arrives it sleeps in the event queue instead of drawing, so an idle game costs
// next to no CPU.
class WindowHost {
  public:
    WindowHost() = default;
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Opens the window; false with the reason when there is no display to open it on.
    bool Open(const HostOptions& options, std::string& error);
    // Runs frames until the game quits, the window closes or `options.frames` have run.
    // `afterFrame` runs after each drawn frame (scripted screenshots and dumps).
    void Run(Runtime& runtime, InputScriptPlayer& player, const HostOptions& options,
             const std::function<void(double now)>& afterFrame);

    int64_t framesDrawn() const { return framesDrawn_; }
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }

  private:
    void Handle(const SDL_Event& event, Runtime& runtime);
    void UpdateDrawableSize();
    void Present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool needFrame_ = true;
    bool closed_ = false;
    bool minimised_ = false;
    double inputGraceUntil_ = 0.0;
    int64_t framesDrawn_ = 0;
    Subscription resolution_;
};

}  // namespace Engine
