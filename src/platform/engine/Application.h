#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGL };

// What went wrong when opening a link, in words for the log; empty on success.
using UrlError = std::optional<std::string>;

// The running application: where its files live, who it is, and what it may ask the desktop.
class Application {
  public:
    // The folder for saves and preferences: set by SetPersistentDataPath or --data-dir, else
    // $XDG_DATA_HOME/lotrix, else ~/.local/share/lotrix.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path folder);
    // The folder the environment points at, ignoring any override.
    static std::filesystem::path DefaultDataPath();
    // The folder for files the game can make again (sounds rendered once): set by
    // SetTemporaryCachePath, else $XDG_CACHE_HOME/lotrix, else ~/.cache/lotrix.
    static std::filesystem::path temporaryCachePath();
    static void SetTemporaryCachePath(std::filesystem::path folder);
    // Applies "--data-dir DIR" (or "--data-dir=DIR"); other arguments are left for the caller.
    // False (and an error logged) when the option lacks its folder.
    static bool ApplyCommandLine(int argc, const char* const* argv);

    static std::string identifier();
    static std::string version();

    // Opens a web, mail or store link with the desktop's opener (xdg-open, started directly
    // with the link as its one argument; no shell). Only http, https, mailto and market links
    // are accepted; anything else is refused with an error.
    static UrlError OpenURL(std::string_view url);
    // The scheme test OpenURL applies, on its own.
    static UrlError CheckUrl(std::string_view url);
    // Replaces the desktop opener (tests); null restores it.
    static void SetUrlOpener(std::function<UrlError(const std::string&)> opener);

    // The desktop build is a Linux player: never the editor, never a phone.
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return false; }
    // Whether the window has the focus (the last Runtime::SetFocus; true at start).
    static bool isFocused();
    static void SetFocused(bool focused);

    // Asks the runtime to quit at the end of the current frame.
    static void Quit();
    static bool isQuitRequested();
    static void ClearQuitRequest();

    // Frames per second the host aims for; -1 lets the platform choose.
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);

    // Raised when the platform reports memory running low (Runtime::SignalLowMemory).
    static Event<>& lowMemory();
};

}  // namespace Engine
