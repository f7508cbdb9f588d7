#include "platform/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/input/Input.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoCanvas.h"
#include "platform/scene2d/SceneRenderer.h"
#include "platform/scene2d/Viewport.h"

namespace Engine {

namespace {
// After input the game gets frames for a moment even if nothing asks, so that what an
// Update does in answer to a press is drawn.
constexpr double kInputGraceSeconds = 0.5;
// Asleep, the host still looks every so often for work other threads posted.
constexpr int kLongestSleepMs = 250;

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
}  // namespace

WindowHost::~WindowHost() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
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
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return false;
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
    return true;
}

void WindowHost::UpdateDrawableSize() {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        SDL_GetWindowSize(window_, &w, &h);
    }
    drawableWidth_ = std::max(1, w);
    drawableHeight_ = std::max(1, h);
    Screen::SetActualSize(drawableWidth_, drawableHeight_);
    needFrame_ = true;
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
    bool input = true;
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                break;  // touches arrive as finger events
            }
            Input::QueuePointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down
                                                                  : PointerEvent::Kind::Up,
                                windowToReference(event.button.x, event.button.y));
            break;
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
        case SDL_WINDOWEVENT:
            input = false;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    runtime.SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    runtime.SetFocus(false);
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
            return;
        }
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
        return;
    }
    {
        Render::Bitmap target = Render::Bitmap::WrapPixels(static_cast<std::uint8_t*>(pixels),
                                                           textureWidth_, textureHeight_, pitch);
        Render::CairoCanvas canvas(target);
        SceneRenderer::Render(canvas, textureWidth_, textureHeight_);
        canvas.Flush();
    }
    SDL_UnlockTexture(texture_);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void WindowHost::Run(Runtime& runtime, InputScriptPlayer& player, const HostOptions& options,
                     const std::function<void(double now)>& afterFrame) {
    const double start = Now();
    double last = start;
    const int targetFps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    const double frameSeconds = 1.0 / targetFps;
    // The world's clocks stand still between frames, so its next wake counts from the last
    // frame: due once that much real time has gone by.
    auto untilWake = [&](double now) { return runtime.SecondsUntilNextWake() - (now - last); };
    auto wantsFrame = [&](double now) {
        // A run asked to stop after N frames draws every frame, so that it ends.
        return needFrame_ || options.frames.has_value() || now < inputGraceUntil_ ||
               Input::HasQueued() || !player.finished() || SceneRenderer::AnyAnimating() ||
               Tween::IsAnyTweenRunning() || Animator::IsAnyAnimating() || untilWake(now) <= 0.0;
    };
    while (!runtime.hasQuit() && !closed_) {
        SDL_Event event;
        double now = Now();
        if (!wantsFrame(now)) {
            const double wake = untilWake(now);
            const int ms =
                std::isfinite(wake)
                    ? std::clamp(static_cast<int>(std::ceil(wake * 1000.0)), 1, kLongestSleepMs)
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
        if (!wantsFrame(now)) {
            continue;
        }
        needFrame_ = false;
        runtime.Step(static_cast<float>(now - last));
        last = now;
        if (!minimised_) {
            Present();
        }
        FrameDemand::Consume(runtime.realtimeSinceStartup());
        ++framesDrawn_;
        if (afterFrame) {
            afterFrame(now - start);
        }
        if (options.frames && framesDrawn_ >= *options.frames) {
            break;
        }
        // Vsync paces the frames where the driver honours it; this keeps the pace where not.
        const double spent = Now() - now;
        if (spent < frameSeconds) {
            SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
        }
    }
}

}  // namespace Engine
