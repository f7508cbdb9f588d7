#include "platform/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameCountHold.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/input/Input.h"
#include "platform/scene2d/Renderer2D.h"
#include "platform/scene2d/Viewport.h"

namespace Engine {

namespace {
// After input the game gets frames for a moment even if nothing asks, so that what an
// Update does in answer to a press is drawn.
constexpr double kInputGraceSeconds = 0.5;
// Asleep, the host still looks every so often (a guard; posted work wakes it at once).
constexpr int kLongestSleepMs = 250;

// One wake-up event in the queue at a time, however many posts arrive while it waits.
std::atomic<bool> wakeQueued{false};

double Seconds(std::chrono::steady_clock::time_point t) {
    static const auto origin = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(t - origin).count();
}
double Now() {
    return Seconds(std::chrono::steady_clock::now());
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// A GL that rasterises on the processor gains nothing from a texture: every present copies
// the whole picture, and its vsync is only a timer.
bool IsSoftwareGl() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) {
        return true;
    }
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER
    if (name == nullptr) {
        return true;
    }
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software", "swrast", "SVGA3D"}) {
        if (renderer.find(soft) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Whether the machine has a graphics device a hardware GL could drive (a DRM render node, an
// NVIDIA device, a WSL GPU). Without one, GL can only be a software rasteriser, and starting
// one just to find that out costs a tenth of a second or more before the first frame.
bool HasGpuDevice() {
    std::error_code error;
    for (const char* device : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}) {
        if (std::filesystem::exists(device, error)) {
            return true;
        }
    }
    return false;
}

SDL_Rect ToSdl(const Render::PixelBox& box) {
    return {box.x0, box.y0, box.Width(), box.Height()};
}
}  // namespace

WindowHost::~WindowHost() {
    MainThread::SetWakeHandler({});
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_CaptureMouse(SDL_FALSE);
        SDL_DestroyWindow(window_);
        // The video system stays up until the process ends: shutting it down unloads the
        // display drivers, and a host opens at most once per run.
    }
}

bool WindowHost::Open(const HostOptions& options, std::string& error) {
    if (!HasDisplay()) {
        error = "no display ($DISPLAY and $WAYLAND_DISPLAY are not set)";
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A press that starts in the window keeps the mouse until the release, wherever it is.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the video system did not start: ") + SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow("Lotrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.windowWidth, options.windowHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = std::string("the window did not open: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    if (!ChooseRenderer() && SDL_GetWindowSurface(window_) == nullptr) {
        error = std::string("nothing to draw the window with: ") + SDL_GetError();
        return false;
    }
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ != static_cast<uint32_t>(-1)) {
        const uint32_t type = wakeEvent_;
        MainThread::SetWakeHandler([type] {
            if (!wakeQueued.exchange(true)) {
                SDL_Event wake{};
                wake.type = type;
                SDL_PushEvent(&wake);
            }
        });
    }
    SDL_StartTextInput();
    UpdateDrawableSize();
    // The game asking for a resolution resizes the window (in window points).
    resolution_ = Screen::resolutionChanged().Subscribe([this](int width, int height, bool) {
        if (window_ != nullptr && width > 0 && height > 0) {
            SDL_SetWindowSize(window_, width, height);
            UpdateDrawableSize();
        }
    });
    // A new scene replaces most of the picture: drawn whole, without comparing.
    sceneLoaded_ =
        SceneManager::sceneLoaded().Subscribe([this](const Scene&) { redraw_.Invalidate(); });
    return true;
}

bool WindowHost::ChooseRenderer() {
    if (!HasGpuDevice()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return false;
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    const bool gl = info.name != nullptr && std::string_view(info.name).starts_with("opengl");
    if (vsync && accelerated && !(gl && IsSoftwareGl())) {
        return true;
    }
    // Drawn into the window's own pixels instead (shared memory with the X server, not a GL
    // texture behind SDL's back); the renderer must go first.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return false;
}

void WindowHost::UpdateDrawableSize() {
    int w = 0;
    int h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 ||
        h <= 0) {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    if (w <= 0 || h <= 0) {
        SDL_GetWindowSize(window_, &w, &h);
    }
    drawableWidth_ = std::max(1, w);
    drawableHeight_ = std::max(1, h);
    Screen::SetActualSize(drawableWidth_, drawableHeight_);
    needFrame_ = true;
    showAll_ = true;
    redraw_.Invalidate();
}

void WindowHost::SetFocus(bool focused, Runtime& runtime) {
    // A release queued before the focus went must reach the game while it still has focus
    // (a drag let go just as the pointer leaves the window): the change waits for that frame.
    if (Input::HasQueued()) {
        pendingFocus_ = focused;
        return;
    }
    pendingFocus_.reset();
    runtime.SetFocus(focused);
}

void WindowHost::Handle(const SDL_Event& event, Runtime& runtime) {
    auto toReference = [this](double drawableX, double drawableY) {
        return Viewport::Fit(drawableWidth_, drawableHeight_)
            .DeviceToReference(drawableX, drawableY);
    };
    auto windowToReference = [&](int x, int y) {
        int ww = 1;
        int wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        return toReference(x * static_cast<double>(drawableWidth_) / std::max(1, ww),
                           y * static_cast<double>(drawableHeight_) / std::max(1, wh));
    };
    if (event.type == wakeEvent_) {
        wakeQueued.store(false);
        return;  // the loop looks at what is pending
    }
    bool input = true;
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                break;  // touches arrive as finger events
            }
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            pointerDown_ = down;
            SDL_CaptureMouse(down ? SDL_TRUE : SDL_FALSE);
            Input::QueuePointer(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                windowToReference(event.button.x, event.button.y));
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            Input::QueuePointer(PointerEvent::Kind::Move,
                                windowToReference(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const Vector2 at =
                toReference(event.tfinger.x * drawableWidth_, event.tfinger.y * drawableHeight_);
            const PointerEvent::Kind kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                            : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                         : PointerEvent::Kind::Move;
            Input::QueuePointer(kind, at);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat != 0 && event.type == SDL_KEYUP) {
                break;
            }
            Input::QueueKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::QueueText(event.text.text);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            input = false;
            showAll_ = true;
            needFrame_ = true;
            break;
        case SDL_WINDOWEVENT:
            input = false;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocus(true, runtime);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocus(false, runtime);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    runtime.SetPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (minimised_) {
                        minimised_ = false;
                        runtime.SetPause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateDrawableSize();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    showAll_ = true;
                    break;
                default:
                    break;
            }
            needFrame_ = true;
            break;
        default:
            input = false;
            break;
    }
    if (input) {
        inputGraceUntil_ = Now() + kInputGraceSeconds;
        needFrame_ = true;
    }
}

void WindowHost::Present() {
    if (picture_ == nullptr || picture_->Width() != drawableWidth_ ||
        picture_->Height() != drawableHeight_) {
        picture_ = std::make_unique<Render::Bitmap>(drawableWidth_, drawableHeight_);
        redraw_.Invalidate();
        showAll_ = true;
    }
    const SceneRedraw::Frame frame = redraw_.Draw(*picture_);
    if (frame.drawn.Empty() && !showAll_) {
        return;  // nothing changed: the window shows this frame already
    }
    const Render::PixelBox box =
        showAll_ ? Render::PixelBox{0, 0, drawableWidth_, drawableHeight_} : frame.drawn;
    if (renderer_ != nullptr ? PresentToRenderer(box) : PresentToSurface(box)) {
        showAll_ = false;
    }
}

bool WindowHost::PresentToRenderer(const Render::PixelBox& box) {
    if (texture_ == nullptr || textureWidth_ != drawableWidth_ ||
        textureHeight_ != drawableHeight_) {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, drawableWidth_, drawableHeight_);
        textureWidth_ = drawableWidth_;
        textureHeight_ = drawableHeight_;
        if (texture_ == nullptr) {
            return false;
        }
        showAll_ = true;
    }
    // Only the changed box travels to the texture; the texture keeps the rest.
    const Render::PixelBox upload =
        showAll_ ? Render::PixelBox{0, 0, drawableWidth_, drawableHeight_} : box;
    const SDL_Rect rect = ToSdl(upload);
    const std::uint8_t* pixels = picture_->Pixels() +
                                 static_cast<std::ptrdiff_t>(upload.y0) * picture_->Stride() +
                                 static_cast<std::ptrdiff_t>(upload.x0) * 4;
    if (SDL_UpdateTexture(texture_, &rect, pixels, picture_->Stride()) != 0) {
        return false;
    }
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
}

bool WindowHost::PresentToSurface(const Render::PixelBox& box) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return false;
    }
    const Render::PixelBox whole{0, 0, std::min(surface->w, drawableWidth_),
                                 std::min(surface->h, drawableHeight_)};
    const Render::PixelBox area = (showAll_ ? whole : box).Intersect(whole);
    if (area.Empty()) {
        return true;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    const std::uint8_t* from = picture_->Pixels() +
                               static_cast<std::ptrdiff_t>(area.y0) * picture_->Stride() +
                               static_cast<std::ptrdiff_t>(area.x0) * 4;
    auto* to = static_cast<std::uint8_t*>(surface->pixels) +
               static_cast<std::ptrdiff_t>(area.y0) * surface->pitch +
               static_cast<std::ptrdiff_t>(area.x0) * surface->format->BytesPerPixel;
    const int converted =
        SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_ARGB8888, from,
                          picture_->Stride(), surface->format->format, to, surface->pitch);
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    if (converted != 0) {
        return false;
    }
    // Only the changed box is sent to the display.
    const SDL_Rect rect = ToSdl(area);
    return SDL_UpdateWindowSurfaceRects(window_, &rect, 1) == 0;
}

void WindowHost::Run(Runtime& runtime, InputScriptPlayer& player, const HostOptions& options,
                     const std::function<void(double now)>& afterFrame) {
    const double start = Now();
    double last = start;
    const int targetFps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    const double frameSeconds = 1.0 / targetFps;
    const double loopSeconds = std::max(frameSeconds, 1.0 / kLoopFrameRate);
    // The world's clocks stand still between frames, so its next wake counts from the last
    // frame: due once that much real time has gone by.
    auto untilWake = [&](double now) { return runtime.SecondsUntilNextWake() - (now - last); };
    // When the next frame is due (real time); infinity when nothing needs one.
    auto nextFrameAt = [&](double now) {
        // A run asked to stop after N frames draws every frame, so that it ends.
        const bool moving = needFrame_ || options.frames.has_value() || now < inputGraceUntil_ ||
                            Input::HasQueued() || !player.finished() || pointerDown_ ||
                            Renderer2D::AnyAnimating() || Tween::IsAnyFiniteTweenRunning() ||
                            Animator::IsAnyPlayingOnce();
        const double wake = untilWake(now);
        if (moving || wake <= 0.0) {
            // Vsync paces the frames where the display offers it; a sleep does elsewhere.
            return renderer_ != nullptr ? last : last + frameSeconds;
        }
        if (FrameDemand::LoopFrameWanted() || Tween::IsAnyTweenRunning() ||
            Animator::IsAnyAnimating()) {
            return std::min(last + loopSeconds, now + wake);
        }
        return now + wake;
    };
    while (!runtime.hasQuit() && !closed_) {
        SDL_Event event;
        double now = Now();
        const double due = nextFrameAt(now);
        if (due > now) {
            const double wait = due - now;
            const int ms =
                std::isfinite(wait)
                    ? std::clamp(static_cast<int>(std::ceil(wait * 1000.0)), 1, kLongestSleepMs)
                    : kLongestSleepMs;
            if (SDL_WaitEventTimeout(&event, ms) != 0) {
                Handle(event, runtime);
            }
        }
        while (SDL_PollEvent(&event) != 0) {
            Handle(event, runtime);
        }
        if (closed_) {
            runtime.Quit();
            break;
        }
        now = Now();
        if (now < nextFrameAt(now)) {
            continue;
        }
        needFrame_ = false;
        runtime.Step(static_cast<float>(now - last));
        last = now;
        if (pendingFocus_) {
            const bool focused = *pendingFocus_;
            pendingFocus_.reset();
            runtime.SetFocus(focused);
        }
        if (!minimised_) {
            Present();
        }
        FrameDemand::Consume(runtime.realtimeSinceStartup());
        ++framesDrawn_;
        if (afterFrame) {
            afterFrame(now - start);
        }
        if (options.frames && framesDrawn_ >= *options.frames && !FrameCountHold::Held()) {
            break;
        }
    }
}

}  // namespace Engine
