#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Subscription.h"
#include "platform/host/HostOptions.h"
#include "platform/host/SceneRedraw.h"
#include "platform/render/Bitmap.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace Engine {

class Runtime;
class InputScriptPlayer;

// The desktop window: a resizable portrait SDL2 window (high-DPI aware) the scene is drawn into
// through cairo. Mouse and touch become pointer events (the mouse is captured during a press,
// so a release outside the window still ends the drag), Escape and the back key the Cancel
// action; focus, minimise and close reach the runtime.
//
// Frames cost what changed: only the changed part of the picture is redrawn and handed to the
// display. On a display with a hardware renderer the picture goes through a texture shown with
// vsync; on a software display (a virtual X server, a remote one) it goes straight into the
// window's own pixels, updating only the changed box. While something moves it draws at the
// game's frame rate, decorative loops alone at a lower one; when nothing animates it sleeps in
// the event queue, and work handed to the main thread by another thread wakes it at once.
class WindowHost {
  public:
    // Frames a second while only decorative loops move (a pointing hand, a glow).
    static constexpr int kLoopFrameRate = 30;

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
    // Whether frames go through the vsynced renderer (else into the window's own pixels).
    bool usesRenderer() const { return renderer_ != nullptr; }
    // The last frame's picture as the window shows it.
    const Render::Bitmap* picture() const { return picture_.get(); }

  private:
    void Handle(const SDL_Event& event, Runtime& runtime);
    void SetFocus(bool focused, Runtime& runtime);
    void UpdateDrawableSize();
    bool ChooseRenderer();
    void Present();
    // Hand the picture's changed box to the display; false when it could not.
    bool PresentToRenderer(const Render::PixelBox& box);
    bool PresentToSurface(const Render::PixelBox& box);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    // The frame as last drawn; the window's pixels are copied from it.
    std::unique_ptr<Render::Bitmap> picture_;
    SceneRedraw redraw_;
    bool showAll_ = true;  // the display lost the picture (exposed, new texture)
    bool needFrame_ = true;
    bool closed_ = false;
    bool minimised_ = false;
    bool pointerDown_ = false;
    // A focus change that arrived behind pointer input: applied after that input's frame.
    std::optional<bool> pendingFocus_;
    double inputGraceUntil_ = 0.0;
    int64_t framesDrawn_ = 0;
    uint32_t wakeEvent_ = 0;
    Subscription resolution_;
    Subscription sceneLoaded_;
};

}  // namespace Engine
